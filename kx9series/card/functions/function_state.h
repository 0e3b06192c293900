// What the card functions remember about one card between calls.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "common/bits.h"
#include "kx9series/card/card_settings.h"
#include "kx9series/card/functions/counters.h"
#include "kx9series/card/functions/online_handle.h"
#include "kx9series/card/functions/receive_buffer.h"

namespace kx9::driver {

enum class StreamState : uint8_t { kIdle = 0, kRunning = 2, kConfigured = 3 };

// How long the DSP needs after a stop before it can take a reset.
inline constexpr uint32_t kStreamStopMs = 100;

// The acquisition or the output stream.
struct Stream {
  StreamState state = StreamState::kIdle;
  int32_t groupCount = 0;

  void AddGroup() {
    ++groupCount;
    state = StreamState::kConfigured;
  }
  bool IsPrepared() const { return state == StreamState::kConfigured && groupCount > 0; }
};

struct CardMeasureState {
  Stream ad;
  Stream da;
};

inline constexpr int32_t kMaxGroups = 1024;

struct GroupEntry {
  uint16_t channel = 0;
  bool sentTwice = false;  // A 32-bit counter, which has two words in every scan.
  ScanBlock block = ScanBlock::kA1;
  uint16_t place = 0;  // The words of its block that come before its own.
};

// What each of the three resets forgets.
struct MeasureGroupHead {
  bool softwareAd = false;
  int32_t softwareAdSize = 256;
  bool reportsOverrun = true;
  int32_t bufferScans = INT32_MAX;  // What the smallest of the groups' buffers holds.
  int32_t scanWordSum = 0;          // The conversions of one scan, oversampling included.
  int32_t groupCount = 0;
  int32_t wordsPerScan = 0;  // In a DMA transfer.
};

struct MeasureGroupTable {
  MeasureGroupHead head;
  std::array<GroupEntry, kMaxGroups> entries{};
};

struct CounterEntry {
  CounterMode mode = CounterMode::kPulses;
  bool active = false;
  bool twoWords = false;
};

// A counter that the realtime readout samples.
struct RealtimeSource {
  uint16_t counter = 0;
  bool ssi = false;  // The descriptor of the SSI interface need not name its counter.
};

// What was last written to the encoder registers of the second counter bank.
struct EncoderShadow {
  DspWord edge = 0;
  DspWord noHardwareReset = 0;
  DspWord hardwareResetEdge = 0;
  DspWord interpolation = 0;
};

// A realtime function as it was sent to the card.
struct TRealtimeFunction {
  OnlineHandle handle = kNoOnlineFunction;
  std::array<int32_t, 6> channels{};
  std::array<DspWord, 6> params{};
};

using TRealtimeFunctionList = std::vector<TRealtimeFunction>;

struct FunctionState {
  CardMeasureState measure;
  MeasureGroupTable groups;
  std::array<CounterEntry, kCounterCount> counters{};
  std::array<RealtimeSource, kMaxGroups> realtimeSources{};  // In the order of a scan.
  EncoderShadow secondBank;
  TRealtimeFunctionList realtimeFunctions;
  ReceiveBuffer receiveBuffer;

  bool CounterHasTwoWords(int32_t counter) const {
    return counter >= 0 && counter < kCounterCount && counters[counter].twoWords;
  }
};

// Empties the card's group table and its scan layout.
void ForgetScanLayout(int card);

}  // namespace kx9::driver
