/*
 * Turns DIAdem's sampling interval into a rate, checks it against what has been loaded, sets the
 * card's clocks and hands the real interval back. This happens once for each card, on the first of
 * its channels in the group, so that channel's kind can decide which clocks are set. It relies on
 * the flags and converter counts that loading leaves behind.
 */
#include "kx9series/gpi/input/group/group_rate.h"

#include <algorithm>
#include <bitset>

#include "common/rounding.h"
#include "kx9series/card/functions/realtime_readout.h"
#include "kx9series/card/functions/sample_clock.h"

namespace kx9::driver {
namespace {

constexpr int32_t kHighestReadoutRate = 100'000;
constexpr uint8_t kSlowDspSpeed = 'B';

struct RateRequest {
  const ModeRules& rules;
  HostGroup group;
  int32_t channelCount;
  const GroupLoad& load;
};

// On the Tervano interface the busier converter decides: 3 inputs on A and 5 on B at 100,000 scans
// a second need 500,000 values a second. Elsewhere all channels of the group count, whatever their
// kind. With a limit of 200,100 for the slow DSP, 4 channels pass at 50,000 but not at 50,100.
bool ConvertersKeepUp(const RateRequest& request, const InputChannel& first, int64_t rate) {
  const CardInfoRecord& info = CardInfo(first.card);
  const int64_t converterRate = int64_t{info.analogInputs.rateKilohertz} * 1000;
  if (first.IsOnTervanoInterface()) {
    return rate * std::max(request.load.converterA, request.load.converterB) <= converterRate;
  }
  const int64_t valueRate = rate * request.channelCount;
  if (info.dsp.speed != kSlowDspSpeed) return valueRate <= converterRate;
  return !request.rules.slowDspLimit || valueRate <= *request.rules.slowDspLimit;
}

bool CanKeepUp(const RateRequest& request, const InputChannel& first, int32_t rate) {
  const bool onTimer = first.State().realtimeCounters && IsCounter(first.kind);
  if (onTimer && rate > kHighestReadoutRate) return false;

  const bool converts = request.load.cards[first.card].analog ||
                        (request.rules.checksConvertersForEveryKind && !onTimer);
  // A group without analog inputs on this card passes, unless the mode checks the converters for
  // other kinds too.
  return !converts || ConvertersKeepUp(request, first, rate);
}

// A counter card that is the slave of a chain takes its clock from the master.
bool IsClockedByMaster(int card) {
  return CardSettings(card).KnowsSmsModes() && CardSettings(card).HasPeriodClock() &&
         CardConfigTable(card).SMS == SmsMode::kSlave;
}

// Answers the rate that the card really runs at.
std::optional<int32_t> SetClocks(const RateRequest& request, const InputChannel& first,
                                 int32_t rate) {
  const CardContent& content = request.load.cards[first.card];
  const bool ownOnly = request.rules.setsOwnClocksOnly;
  const bool scans = ownOnly ? content.analog || content.digital : first.Measurement().online;
  const bool readsOut = ownOnly ? IsCounter(first.kind) : first.Measurement().realtime;

  const std::optional<int32_t> actual = scans ? SampleRateSet(first.card, rate) : rate;
  if (actual.value_or(0) < 1) return std::nullopt;

  // Must come before the next test, which then leaves the readout clock of a slave alone.
  if (IsClockedByMaster(first.card)) first.State().realtimeCounters = false;
  // Gets the rate that the scan really reached, so that both clocks agree.
  if (readsOut && first.State().realtimeCounters && !RealtimeRateSet(first.card, *actual)) {
    return std::nullopt;
  }
  return actual;
}

void SetCardRate(const RateRequest& request, const InputChannel& first) {
  const double interval = HostSamplingInterval(request.group);
  // An interval of 0.0001 seconds gives 10,000; one of 3 seconds rounds to 0 and is refused below.
  const int32_t rate = interval > 0 ? RoundToInt(1 / interval) : 0;
  if (rate < 1) return ReportDriverError(DriverError::kSampleRate);

  const bool keepsUp = CanKeepUp(request, first, rate);
  if (!keepsUp) ReportDriverError(DriverError::kSampleRate);

  // The clocks are set even if the rate was found too high, and DIAdem learns the real interval. A
  // failure here is reported only if that error has not been already.
  if (const std::optional<int32_t> actual = SetClocks(request, first, rate)) {
    HostSetSamplingInterval(request.group, 1.0 / *actual);
  } else if (keepsUp) {
    ReportDriverError(DriverError::kSampleRate);
  }
}

}  // namespace

void SetGroupRate(const InputGroup& group, const ModeRules& rules, const GroupLoad& load) {
  const RateRequest request{rules, WithListContext(group), group.channelCount, load};
  std::bitset<kHostCardCount> done;
  ForEachInputChannel(group, [&](const InputChannel& channel) {
    // Later channels of a card are skipped, as its clocks are already set.
    if (done[channel.card]) return;
    done[channel.card] = true;
    if (group.mode == GroupMode::kBlocks) HostAnnounceBlocks(request.group);
    SetCardRate(request, channel);
  });
}

}  // namespace kx9::driver
