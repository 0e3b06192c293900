// What the driver has learned about a card, and the run state that it keeps with it.
#pragma once

#include <array>
#include <cstdint>
#include <numeric>

#include "common/bits.h"
#include "common/device/parameter_numbers.h"
#include "kx9series/card/models.h"

namespace kx9::driver {

enum class RunState : uint8_t {
  kIdle = 0,
  kEndSignalled = 1,
  kRunning = 2,
  kStarting = 3,
};

inline constexpr int32_t kNewerBoardType = 0xC2;
inline constexpr int32_t kSlowCounterClock = 500'000;
inline constexpr int32_t kFastCounterClock = 10'000'000;

// From this firmware revision on, counters and PWM run on the fast clock.
inline constexpr int32_t kFastCounterFirmware = 0x11002;

// Cards can be chained from this revision on, and with one special revision before it.
inline constexpr int32_t kSmsFirmware = 0x20830;
inline constexpr int32_t kEarlySmsFirmware = 0x615;

// The models of this family can be clocked by their counters' periods.
inline constexpr BitField kModelFamily{.shift = 0, .width = 4};
inline constexpr int32_t kCounterFamily = 12;

// The blocks of a scan, in the order in which the DSP delivers them. The groups of converter A fill
// A1 until converter B has a block, the groups of B fill B1 until A has a second, and a group
// without a converter goes into A1 wherever it was added.
enum class ScanBlock : uint8_t { kA1, kA2, kB1, kB2 };

// The words of one scan by block.
struct ScanLayout {
  std::array<int32_t, 4> words{};

  int32_t& operator[](ScanBlock block) { return words[static_cast<size_t>(block)]; }
  int32_t operator[](ScanBlock block) const { return words[static_cast<size_t>(block)]; }

  // Where the block begins in a scan.
  int32_t StartOf(ScanBlock block) const {
    return std::accumulate(words.begin(), words.begin() + static_cast<size_t>(block), 0);
  }
};

// The defaults are the values that `InitCardSettings` restores.
struct TCardSettings {
  uintptr_t windowAddress = 0;
  InterfaceKind interfaceKind = InterfaceKind::kUnclassified;
  int32_t converterClock = 40'000'000;  // Hz; divided down to the input and output rates.
  bool largeBuffers = true;
  bool restricted = false;  // The card's kernel lacks some commands, which are then not sent.
  bool identified = false;  // The kernel has told the five values that follow.
  int32_t firmwareRevision = 0;
  int32_t boardType = 1;
  int32_t model = 0;
  int32_t analogExtension = 0;
  int32_t digitalExtension = 0;
  RunState runState = RunState::kIdle;
  bool counters32Bit = false;  // A count travels as two words.
  int32_t realtimeFunctionCount = 0;
  int32_t counterClock = kSlowCounterClock;  // Hz; also the base of PWM and the generator.
  bool converter16Bit = true;
  double sampleRate = 10.0;
  int32_t oneWordGroups = 0;
  int32_t twoWordGroups = 0;
  bool dualConverter = false;
  ScanLayout scanLayout;

  ModelTraits Traits() const { return TraitsOfModel(model); }
  bool IsTervanoInterface() const { return interfaceKind == InterfaceKind::kTervano; }
  bool IsTervanoModel() const { return Traits().interfaceKind == InterfaceKind::kTervano; }
  bool IsNewerBoard() const { return boardType == kNewerBoardType; }
  bool KnowsSmsModes() const {
    return firmwareRevision >= kSmsFirmware || firmwareRevision == kEarlySmsFirmware;
  }
  bool HasChannelRanges() const { return firmwareRevision >= kRangesFirmware; }
  bool HasPeriodClock() const { return kModelFamily.Of(model) == kCounterFamily; }
  int32_t ValuesPerScan() const { return oneWordGroups + twoWordGroups; }
};

}  // namespace kx9::driver
