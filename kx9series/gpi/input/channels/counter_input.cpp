/*
 * Sets up one counter channel: it checks that the card has the channel, sends the card its mode
 * and, for a high-speed counter, its clock, and then chooses the scaling. An encoder channel that
 * delivers time stamps is scaled to a unit of time instead of counts. The card's count of failed
 * commands, taken before the first command and compared after the last, tells whether the card
 * accepted everything.
 */
#include "kx9series/gpi/input/channels/counter_input.h"

#include <cmath>
#include <utility>

#include "kx9series/card/functions/card_modes.h"
#include "kx9series/card/functions/counters.h"
#include "kx9series/gpi/input/channels/counter_layout.h"

namespace kx9::driver {
namespace {

// A time stamp counts in steps of 100 ns. By `IkrTRes`: s, ms, µs, 100 ns.
constexpr double kTimeStampFactors[] = {1e-7, 1e-4, 0.1, 1.0};

void SetMode(const InputChannel& channel) {
  const TInputChannelConfig& config = channel.Config();
  DriverCard& state = channel.State();
  // `InitBoards` sets `firstCounterPending`, and the exchange clears it, so only the first counter
  // set up after that is sent with `enable` true.
  CounterModeSet(channel.card, channel.number,
                 {.mode = config.Zaehlart,
                  .preset = config.Counter,
                  .resolution = config.Aufloesung,
                  .edge = config.extFlanke == 1,
                  .softwareReset = config.InkrSWRst == 1,
                  .hardwareReset = config.InkrHWRst == 1,
                  .hardwareResetEdge = config.InkrHWRstFln == 1,
                  .interpolation = config.InkrInter,
                  .enable = std::exchange(state.firstCounterPending, false)});
  channel.Measurement().incrementalEncoder[channel.number] =
      config.Zaehlart == CounterMode::kEncoder;
  state.ssiCounterFlags[channel.number] = config.Zaehlart == CounterMode::kSsi;
}

// Both the period clock and `realtimeCounters` belong to the whole card, so the high-speed counter
// set up last decides for the others too. The internal timer leaves the period clock as it was.
void SetClock(const InputChannel& channel) {
  const CounterClocking clocking = channel.Block().extTakt;
  switch (clocking) {
    case CounterClocking::kExternal:
    case CounterClocking::kEveryPeriod:
      PeriodClockSet(channel.card, clocking == CounterClocking::kEveryPeriod);
      channel.State().realtimeCounters = false;
      break;
    case CounterClocking::kInternalTimer: channel.State().realtimeCounters = true; break;
  }
}

void SetUpTimeStamp(const InputChannel& channel, const TimeStamp& timeStamp) {
  const TInputChannelConfig& config = channel.Config();
  // One step is 1e-7 s, or 1e-4 ms, hence the factor for `IkrTRes` 1. A resolution outside the
  // table leaves the scaling untouched.
  if (config.IkrTRes >= 0 && config.IkrTRes < std::ssize(kTimeStampFactors)) {
    channel.SetScaling({.factor = kTimeStampFactors[config.IkrTRes]});
  }
  // Without a number the card has no direction to choose, so none is sent.
  if (timeStamp.number) TimeStampDirectionSet(channel.card, *timeStamp.number, config.IkrTDir == 1);
}

void SetUpScaling(const InputChannel& channel) {
  if (const auto timeStamp = TimeStampOf(channel)) return SetUpTimeStamp(channel, *timeStamp);

  const TInputChannelConfig& config = channel.Config();
  const bool countsFrequency = config.Zaehlart == CounterMode::kFrequency;
  // A resolution of 2 makes each count of a frequency worth 100; other modes deliver bare counts.
  channel.SetScaling({.factor = countsFrequency ? std::pow(10.0, config.Aufloesung) : 1.0});
}

}  // namespace

void SetUpCounterInput(const InputChannel& channel) {
  const bool isHighSpeed = channel.kind == InputKind::kHighSpeedCounter;
  if (!IsCounterOnCard(channel) || (isHighSpeed && !SuitsHighSpeedMode(channel))) {
    channel.ReportNamed(DriverError::kChannelOutOfRange);
  }
  // Must be read before the SSI set-up, or a command refused there would go unnoticed.
  const uint32_t failedBefore = Card(channel.card).failedCommands;
  if (isHighSpeed) {
    if (channel.Config().Zaehlart == CounterMode::kSsi) SetUpSsiInterface(channel);
    if (channel.IsOnPeripheryModule()) {
      return ReportDriverError(DriverError::kNotOnPeripheryModule, "HS Counter In");
    }
  }
  SetMode(channel);
  if (isHighSpeed) SetClock(channel);
  SetUpScaling(channel);
  // A counter that has kept its old mode gives numbers that look just as good.
  channel.ExpectAccepted(Card(channel.card).failedCommands == failedBefore);
}

// Both commands name the card but no channel, so a second SSI channel would overwrite the settings
// of the first.
void SetUpSsiInterface(const InputChannel& channel) {
  const TInputChannelConfig& config = channel.Config();
  CounterClockDividerSet(channel.card, config.SSI);
  CounterControlSet(
      channel.card,
      {.latch = true, .edge = config.SSIRes, .select = config.SSIClk != 0, .mode = config.SSIFrq});
}

}  // namespace kx9::driver
