// What the driver keeps about each card between DIAdem's commands.
#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <optional>
#include <vector>

#include "common/bits.h"
#include "kx9series/host/devices.h"
#include "kx9series/settings/channel_table.h"
#include "kx9series/signals/number_table.h"

namespace kx9::driver {

// One of the two ways in which a card collects values on its own clock.
struct StreamFlags {
  bool used = false;
  bool started = false;  // In this measurement.
};

struct CardAcquisitionFlags {
  StreamFlags acquisition;  // Analog and digital inputs.
  StreamFlags readout;      // Counters.
};

// How the amplifier of an analog input is set.
struct AmplifierSetting {
  int32_t gain = 0;
  bool bipolar = true;
};

// What a measurement in one piece has left in a group's buffer or in its file.
struct CollectedValues {
  uint32_t groupId = 0;
  uint32_t valueCount = 0;
};

// Output values that the output set-up has prepared and that finalising sends to the card.
struct DaData {
  static constexpr int32_t kUnset = -1;

  std::vector<int32_t> buffer;  // Interleaved by channel.
  int32_t valueCount = kUnset;  // The number of channels.
  int32_t frameWords = 0;       // Values per channel.
  bool startPending = false;    // The card has them, but has not begun to play.
};

// The signal of one channel of the card's output stream.
struct Generator {
  std::vector<int32_t> codes;
  bool fromFile = false;
  bool repeat = true;
  size_t position = 0;  // Of a file: the first value that the card has not been given.
};

// What a PWM output was last told, so that it is not told again.
struct PwmOutput {
  std::optional<double> lastFrequency;
  std::optional<double> lastDuty;  // As DIAdem gave it.
  double fixedPercent = 0;         // The pulse width while the frequency is modulated.
};

struct DriverCard {
  // Input set-up.
  CardAcquisitionFlags acquisitionFlags;
  std::array<uint32_t, 6> inputKindCounts{};  // By kind - 1.
  ChannelTable<AmplifierSetting> amplifiers;
  ChannelTable<bool> ssiCounterFlags{};
  std::vector<float> curveTables;  // Empty until a curve file has been read.
  bool firstCounterPending = false;
  bool realtimeCounters = false;   // The counters are read on the card's internal timer.
  int32_t boardChannelLimit = -1;  // The highest analog input loaded on two converters.

  // Input hand-over.
  bool dmaEnabled = false;
  bool discardFirstValues = false;
  int32_t handOverBlockScans = 0;
  CollectedValues collected;

  // Outputs.
  std::array<uint32_t, 8> outputKindCounts{};  // By kind - 1.
  DaData daData;
  std::vector<Generator> generators;
  bool keepsOldGenerators = false;  // The card has not confirmed the reset of its output stream.
  ChannelTable<PwmOutput> pwmOutputs;

  // The bits of the single-precision value that the channel's curve gives for a converter value.
  int32_t Linearise(int32_t channel, int32_t value) const {
    constexpr BitField kCode12{.shift = 8, .width = 12};
    constexpr int32_t kSignBit12 = 0x800;

    if (channel < 0 || channel >= kChannelEntries) return 0;
    const size_t index = channel * kNumberTableStride + (kCode12.Of(value) ^ kSignBit12);
    return index < curveTables.size() ? std::bit_cast<int32_t>(curveTables[index]) : 0;
  }
};

// Reached without a call, because the interrupt-time routines read it.
inline std::array<DriverCard, kHostCardCount> driverCards;

// `card` must be below `kHostCardCount`.
inline DriverCard& DriverCardOf(int card) { return driverCards.at(card); }

}  // namespace kx9::driver
