// The functions that the DSP runs on the values of a group's analog inputs.
#pragma once

#include <cstdint>

#include "kx9series/card/functions/online_handle.h"
#include "kx9series/gpi/input/input_channel.h"
#include "kx9series/gpi/input/online/group_triggers.h"
#include "kx9series/gpi/input/online/setup_abandoned.h"

namespace kx9::driver {

class OnlineChain {
 public:
  explicit OnlineChain(int32_t extraCurvePoints) : extraCurvePoints_(extraCurvePoints) {}

  // Loads those that the channel's settings ask for, in the order in which the DSP runs them:
  // triggers, filter, controller, curve, PWM output. Answers the handle of the first, and may throw
  // `GroupSetupAbandoned`.
  OnlineHandle Load(const InputChannel& channel);

 private:
  int32_t extraCurvePoints_;
  GroupTriggers triggers_;
};

}  // namespace kx9::driver
