// Conditions on the measured values that start and stop a measurement.
#pragma once

#include <cstdint>
#include <span>

#include "kx9series/card/functions/card_result.h"
#include "kx9series/card/functions/online_handle.h"

namespace kx9::driver {

enum class TriggerType : int32_t {
  kMaximum = 0,
  kMinimum = 1,
  kBelowThreshold = 2,
  kAboveThreshold = 3,
  kWindow = 4,  // Two levels.
  kBelowGradient = 5,
  kAboveGradient = 6,
  kGradientWindow = 7,  // Two levels.
};

// What a condition that is met does to the TTL port with its mask.
enum class TriggerTtlAction : int32_t { kNone = 0, kOr = 2, kAnd = 3, kXor = 4 };

// What it does to the condition that it is linked to.
enum class TriggerLink : int32_t { kNone = 0, kArm = 1, kDisarm = 2 };

// As the start condition's target: the stop condition, which the card is told of afterwards.
inline constexpr OnlineHandle kLinkToStop = 0xFFFFFF;

// As the stop condition's target: the start condition of the same call.
inline constexpr OnlineHandle kLinkToStart = 0x55AA55;

struct TriggerCondition {
  bool enabled = false;
  TriggerType type = TriggerType::kMaximum;
  uint32_t level1 = 0;  // 12-bit codes.
  uint32_t level2 = 0;
  bool armedFromStart = false;
  bool oneShot = true;
  TriggerTtlAction ttlAction = TriggerTtlAction::kNone;
  int32_t ttlMask = 0;
  TriggerLink link = TriggerLink::kNone;
  OnlineHandle linkTarget = 0;
};

struct TriggerHandles {
  OnlineHandle start = 0;
  OnlineHandle stop = 0;
  OnlineHandle startLinkAnswer = 0;  // What the card answered to `kLinkToStop`, otherwise 0.
};

// The handle of a condition that is not created stays as it was.
CardResult TriggerFunctionCreate(int card, const TriggerCondition& start,
                                 const TriggerCondition& stop, TriggerHandles& handles);

// The conditions that rule a measurement: at most 1,023 in both lists together.
struct TriggerChain {
  bool waitForStart = false;
  std::span<const OnlineHandle> startHandles;
  std::span<const OnlineHandle> stopHandles;
  int32_t preTrigger = 0;  // Scans.
  int32_t postTrigger = 0;
  bool lastFlag = true;  // Off: the last value is sent with bit 23 set.
  int32_t lastValue = 0xF80000;
};

CardResult OnlineChainLoad(int card, const TriggerChain& chain);

}  // namespace kx9::driver
