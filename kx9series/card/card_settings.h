// What the driver has learned about a card, and the run state that it keeps with it.
#pragma once

#include <cstdint>

namespace kx9::driver {

// The register layout of a card: ports, converters and clocks differ between the kinds.
enum class InterfaceKind : uint8_t {
  kUnclassified = 0,
  kTervano = 1,  // 16-bit TTL ports, up to two converters, extension modules.
  kFenn = 2,     // One 24-bit TTL port.
  kModel58 = 3,
};

enum class RunState : uint8_t {
  kIdle = 0,
  kEndSignalled = 1,
  kRunning = 2,
  kStarting = 3,
};

inline constexpr int32_t kNewerBoardType = 0xC2;
inline constexpr int32_t kSlowCounterClock = 500'000;
inline constexpr int32_t kFastCounterClock = 10'000'000;

// The words of one scan by block. The DSP delivers the blocks in this order; their groups were
// added in the order a1, b1, a2, b2.
struct ScanLayout {
  int32_t a1 = 0;
  int32_t a2 = 0;
  int32_t b1 = 0;
  int32_t b2 = 0;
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

  bool IsTervanoInterface() const { return interfaceKind == InterfaceKind::kTervano; }
  bool IsTervanoModel() const { return model == 42 || model == 74; }
  bool IsNewerBoard() const { return boardType == kNewerBoardType; }
  bool KnowsSmsModes() const { return firmwareRevision >= 0x20830 || firmwareRevision == 0x615; }
  bool HasChannelRanges() const { return firmwareRevision >= 0x20910; }
  bool HasPeriodClock() const { return (model & 0xF) == 12; }  // The counter cards.
  int32_t ValuesPerScan() const { return oneWordGroups + twoWordGroups; }
};

}  // namespace kx9::driver
