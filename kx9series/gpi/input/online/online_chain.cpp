/*
 * Loads onto the DSP the functions that one analog input asks for, and answers the handle that
 * stands for them. Each channel of a group passes through the same object, because the triggers
 * gather handles from channel to channel until the last one hands them over. A channel that asks
 * for nothing leaves before the card is touched.
 */
#include "kx9series/gpi/input/online/online_chain.h"

#include "kx9series/card/functions/online_functions.h"
#include "kx9series/gpi/input/online/curve.h"
#include "kx9series/gpi/input/online/designed_functions.h"

namespace kx9::driver {
namespace {

OnlineHandle LoadPwmOutput(const InputChannel& channel) {
  const TInputChannelConfig& config = channel.Config();
  // The two modulations read the same three settings, each in its own units.
  const GeneratorSetup setup{.channel = config.OPWMKl,
                             .frequency = config.PWHz,
                             .levelA = config.V_Min,
                             .levelB = config.V_Max,
                             .point1 = config.PPVMin,
                             .point2 = config.PPVMax,
                             .sweep = config.OPoF != Modulation::kPulseWidth,
                             .sweepRatio = config.PWHz,
                             .sweepFrequency1 = config.PPVMin,
                             .sweepFrequency2 = config.PPVMax};
  return channel.ExpectCreated(FunctionGeneratorCreate(channel.card, setup));
}

}  // namespace

OnlineHandle OnlineChain::Load(const InputChannel& channel) {
  const TInputTypeBlock& block = channel.Block();
  const TInputChannelConfig& config = block.Channels[channel.number];
  const bool filtered = config.FltEn == 1;
  const bool controlled = block.Pid[channel.number].PIDAktiv == 1;
  const bool curved = config.Knlakt == 1;
  const bool drivesPwm = config.PWAkt == 1;
  if (block.ActTrig != 1 && !filtered && !controlled && !curved && !drivesPwm) {
    return kNoOnlineFunction;
  }

  // The first function that was asked for counts, even when it could not be loaded.
  std::optional<OnlineHandle> first;
  const auto append = [&first](OnlineHandle handle) { first = first.value_or(handle); };

  OnlineSetupBegin(channel.card);
  // An empty answer leaves the first place to the next function, while a failed creation fills it
  // with `kNoOnlineFunction`.
  first = triggers_.Create(channel);
  if (filtered) append(LoadFilter(channel));
  if (controlled) append(LoadController(channel));
  // Added in 64 bits so that the sum cannot overflow before `LoadCurve` checks its range.
  if (curved) append(LoadCurve(channel, int64_t{config.Knlpkt} + extraCurvePoints_));
  if (drivesPwm) append(LoadPwmOutput(channel));
  // When the filter or the curve throws `GroupSetupAbandoned`, this call and the steps below are
  // left out.
  OnlineFunctionsReset(channel.card);

  // Only now can the handles of all the group's channels have been gathered.
  if (channel.isLast) triggers_.LoadChain(channel);
  PresetTriggerLines(channel);
  return first.value_or(kNoOnlineFunction);
}

}  // namespace kx9::driver
