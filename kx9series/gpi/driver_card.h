// What the driver keeps about each card between DIAdem's commands.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "kx9series/host/devices.h"
#include "kx9series/settings/channel_table.h"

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

  // The bits of the single-precision value that the channel's curve gives for a converter value.
  int32_t Linearise(int32_t channel, int32_t value) const;
};

// `card` must be below `kHostCardCount`.
DriverCard& DriverCardOf(int card);

}  // namespace kx9::driver
