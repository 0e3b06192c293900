// The record of a card's measurement, with the settings as they were when it was finalised.
#pragma once

#include <cstdint>

#include "common/bits.h"
#include "kx9series/settings/tables.h"

namespace kx9::driver {

enum class InputVoltRange : int32_t { kBipolar10 = 0, kUnipolar10 = 1, kBipolar5 = 2 };
enum class OutputVoltRange : int32_t { kBipolar10 = 0, kUnipolar10 = 1 };

// DIAdem gives a pulse width of -100 to +100 percent as a value from 0 to this.
inline constexpr int32_t kPwmFullScale = 200;

struct TInterruptMeasurementSettings {
  bool armed;       // The configuration is downloaded, and finalising leaves the record alone.
  bool online;      // The card acquires input values.
  bool linearised;  // A channel goes through a characteristic curve.
  bool outputUse;   // An output group uses the card.
  bool realtime;    // Realtime functions run.

  // These two are settings of the board, and are edited right here.
  InputVoltRange InputRange;
  OutputVoltRange OutputRange;

  InputBlocks inputs;
  OutputBlocks outputs;

  ChannelTable<bool> incrementalEncoder;  // The counter's value has a sign.
  ChannelTable<bool> pwmFrequencyMode;
  // The period in clock ticks; in frequency mode the pulse width in percent.
  ChannelTable<int32_t> pwmDivider;

  // Where the card is given `InputRange` in place of a polarity, it looks at the lowest bit.
  bool InputRangeAsPolarity() const { return TestBit(static_cast<uint32_t>(InputRange), 0); }
};

// In static storage and reached without a call, because the interrupt-time routines read it.
extern TInterruptMeasurementSettings measurementRecords[kBoardSlots];

[[gnu::always_inline]] inline TInterruptMeasurementSettings& MeasurementSettingsTable(int card) {
  return measurementRecords[BoardSlot(card)];
}

// Copies the card's edited input and output settings into its record.
void FreezeSettings(int card);

}  // namespace kx9::driver
