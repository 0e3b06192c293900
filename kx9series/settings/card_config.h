// The settings of a board as a whole.
#pragma once

#include <cstdint>

#include "common/short_string.h"
#include "kx9series/card/functions/card_modes.h"

namespace kx9::driver {

// Settings come from stored texts and scripts unchecked, so any field may hold any value: a flag
// other than 0 or 1, a choice outside its list.

enum class InputWiring : int32_t { kSingleEnded = 0, kDifferential = 1 };
enum class OutputsAtEnd : int32_t { kKeepLast = 0, kSwitchOff = 1 };

// The position of "16 Bit" in the width list of a board that offers both.
inline constexpr int32_t kSecondWidth = 1;

struct TCardConfig {
  ShortString<8> DiskDatName;  // File name of a measurement to disk.
  InputWiring Eingangsart;
  int32_t TrigFlanke;  // Edge of the external start trigger: 0 rising, 1 falling.
  int32_t Test50Hz;    // Test frequency, key "50HzTest": 0 none, 1 internal, 2 external.
  int32_t TrigVerz;    // Trigger delay threshold: 0 off, 1 low, 2 high, 3 very high.
  OutputsAtEnd AusgHalt;
  int32_t Sprache;  // Dialog language: 0 German, 1 English.
  int32_t ADConv;   // Position in the board's list of converter widths.
  int32_t DAConv;
  SmsMode SMS;
  int32_t SwAdTeil;        // Flag: use the software A/D part.
  int32_t SwAdSize;        // Its block size.
  int32_t MeasStatus;      // Flag: signal the measurement status on a digital output.
  int32_t StateChannelNr;  // That output's bit.

  // When a measurement is armed and started, only the low two bits of `SMS` count.
  SmsMode ChainMode() const { return SmsMode{static_cast<int32_t>(SMS) & 3}; }
};

}  // namespace kx9::driver
