// The record of a card's measurement, with the settings as they were when it was finalised.
#pragma once

#include <cstdint>

#include "kx9series/settings/tables.h"

namespace kx9::driver {

enum class InputVoltRange : int32_t { kBipolar10 = 0, kUnipolar10 = 1, kBipolar5 = 2 };
enum class OutputVoltRange : int32_t { kBipolar10 = 0, kUnipolar10 = 1 };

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
  ChannelTable<int32_t>
      pwmDivider;  // The period in clock ticks; in frequency mode the duty factor.
  ChannelTable<int32_t> pwmFrequencyWord;
};

// In static storage and reached without a call, because the interrupt-time routines read it.
extern TInterruptMeasurementSettings measurementRecords[kBoardSlots];

[[gnu::always_inline]] inline TInterruptMeasurementSettings& MeasurementSettingsTable(int card) {
  return measurementRecords[BoardSlot(card)];
}

// Copies the card's edited input and output settings into its record.
void FreezeSettings(int card);

}  // namespace kx9::driver
