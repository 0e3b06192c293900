/*
 * Creates the start and stop triggers of a group's channels and gathers them for each card. For
 * every channel, `Create` cleans a copy of the settings, chooses how the two triggers arm each
 * other, has the card create both in one call and files their handles under that card. `LoadChain`
 * then hands over what was filed, so it belongs after the last `Create`. Links and handles live on
 * from channel to channel, which makes the order of the calls matter. Presetting the TTL lines
 * uses none of this state.
 */
#include "kx9series/gpi/input/online/group_triggers.h"

#include <tuple>

#include "common/bits.h"
#include "common/converter_codes.h"
#include "common/device/digital_lines.h"
#include "kx9series/card/functions/ttl.h"
#include "kx9series/gpi/digital_ports.h"
#include "kx9series/gpi/input/amplifier.h"

namespace kx9::driver {
namespace {

// Only 1 counts as on. `WorkingCopy` clears a trigger on 0, so one with another value keeps its
// settings but is still not set.
bool IsSet(const TriggerSettings& trigger) { return trigger.Akt == 1; }

// What is left in the settings of a trigger that is switched off must not count.
TTriggerEntry WorkingCopy(const InputChannel& channel) {
  TTriggerEntry entry = channel.Block().Triggers[channel.number];
  for (TriggerSettings* trigger : {&entry.Sta, &entry.Sto}) {
    // Replaces the whole entry, so a leftover `AbSta` cannot reach the comparison in
    // `ChooseLinks`.
    if (trigger->Akt == 0) *trigger = {.Mess = TriggerTarget::kNone};
  }
  return entry;
}

// The range check on the terminal also protects the masks in `ConditionOf`, which shift by that
// number.
bool SwitchesLine(const TriggerSettings& trigger) {
  return IsSet(trigger) && trigger.UseTTL == 1 && IsLineOfWord(trigger.Klem);
}

TriggerCondition ConditionOf(const TriggerSettings& trigger, int32_t gainFactor, TriggerLink link,
                             OnlineHandle linkTarget) {
  // Levels are stored as codes, so they are turned into volts, multiplied and turned back: with a
  // factor of 10, the code for 0.2 V becomes the code for 2 V.
  const auto amplified = [gainFactor](int32_t code) {
    return VoltsToCode12(CodeToVolts12(code) * gainFactor);
  };
  TriggerCondition condition{.enabled = IsSet(trigger),
                             .type = trigger.Typ,
                             .level1 = amplified(trigger.Val1),
                             .level2 = amplified(trigger.Val2),
                             .armedFromStart = TestBit(trigger.AbSta, 0),
                             .link = link,
                             .linkTarget = linkTarget};
  if (SwitchesLine(trigger)) {
    const bool raises = trigger.TTLFla != 0;
    condition.ttlAction = raises ? TriggerTtlAction::kOr : TriggerTtlAction::kAnd;
    condition.ttlMask = raises ? Bit(trigger.Klem) : ~Bit(trigger.Klem);
  }
  return condition;
}

void PresetLine(const InputChannel& channel, const TriggerSettings& trigger) {
  const std::optional<PortField> line = LocateDigital(channel.card, 1, trigger.Klem);
  if (!SwitchesLine(trigger) || !line) return;
  TtlSetDirection(channel.card, trigger.Klem, TtlDirection::kOutput);
  TtlPutBit(channel.card, line->port, line->bits.shift, trigger.StartL != 0);
}

}  // namespace

std::optional<OnlineHandle> GroupTriggers::Create(const InputChannel& channel) {
  const TTriggerEntry entry = WorkingCopy(channel);
  // Runs before the early return, so a channel without triggers clears the links of the one
  // before.
  ChooseLinks(entry);
  if (channel.Block().ActTrig != 1 || (!IsSet(entry.Sta) && !IsSet(entry.Sto))) return std::nullopt;

  const int32_t gainFactor = ChannelGainFactor(channel);
  const CardResult result = TriggerFunctionCreate(
      channel.card, ConditionOf(entry.Sta, gainFactor, links_.start, links_.startTarget),
      ConditionOf(entry.Sto, gainFactor, links_.stop, links_.stopTarget), handles_);
  // After a failure the handles may still be those of an earlier channel.
  const bool created = result == CardResult::kOk &&
                       (!IsSet(entry.Sta) || handles_.start != kNoOnlineFunction) &&
                       (!IsSet(entry.Sto) || handles_.stop != kNoOnlineFunction);
  channel.ExpectAccepted(created);
  // Differs from the empty answer above: triggers were asked for, so the failed handle still takes
  // the first place in the channel's chain.
  if (!created) return kNoOnlineFunction;

  // Triggers that are to start no measurement still switch their TTL lines.
  if (channel.Block().Triggers[channel.number].Sta.Mess != TriggerTarget::kNone) {
    // The test above reads the block and not the copy. In the copy a start trigger that is off has
    // the target `kNone`, which would keep a lone stop trigger out of the chain.
    Chain& chain = chains_[channel.card];
    if (IsSet(entry.Sta)) chain.startTriggerHandles.push_back(handles_.start);
    if (IsSet(entry.Sto)) chain.stopTriggerHandles.push_back(handles_.stop);
  }
  return IsSet(entry.Sta) ? handles_.start : handles_.stop;
}

void GroupTriggers::LoadChain(const InputChannel& channel) const {
  const Chain& chain = chains_[channel.card];
  // A card for which no trigger was filed gets no chain at all.
  if (chain.startTriggerHandles.empty() && chain.stopTriggerHandles.empty()) return;

  const TInputTypeBlock& block = channel.Block();
  const TriggerChain triggers{.waitForStart = block.WfST == 1,
                              .startHandles = chain.startTriggerHandles,
                              .stopHandles = chain.stopTriggerHandles,
                              .preTrigger = block.PreTrig,
                              .postTrigger = block.PostTrig};
  channel.ExpectAccepted(OnlineChainLoad(channel.card, triggers) == CardResult::kOk);
}

void GroupTriggers::ChooseLinks(const TTriggerEntry& entry) {
  // A link is made only to a trigger that is set. With a start trigger alone, the settings {1, 0,
  // 0} give a link of `kNone`.
  const auto arms = [](const TriggerSettings& other) {
    return IsSet(other) ? TriggerLink::kArm : TriggerLink::kNone;
  };
  // Exactly one of the two is armed from the start. It arms the other, and is armed by it in turn
  // when the pair may fire again.
  const std::tuple armed{entry.Sta.AbSta, entry.Sto.AbSta, entry.Retrig};
  if (!IsSet(entry.Sta) && !IsSet(entry.Sto)) {
    links_ = {};
  } else if (armed == std::tuple{1, 0, 0}) {
    links_ = {.start = arms(entry.Sto), .startTarget = kLinkToStop};
  } else if (armed == std::tuple{0, 1, 0}) {
    links_ = {.stop = arms(entry.Sta), .stopTarget = handles_.startLinkAnswer};
  } else if (armed == std::tuple{1, 0, 1} || armed == std::tuple{0, 1, 1}) {
    // With `Retrig` on, the links are the same whichever of the two begins armed.
    links_ = {TriggerLink::kArm, kLinkToStop, TriggerLink::kArm, kLinkToStart};
  } else {
    // The message file has one number for this and for a card that is not open.
    ReportDriverError(DriverError::kCardNotOpen, "", MessageFlag::kClear);
  }
}

void PresetTriggerLines(const InputChannel& channel) {
  const TTriggerEntry entry = WorkingCopy(channel);
  PresetLine(channel, entry.Sta);
  // Comes second, so when both triggers name the same line, the stop trigger's level is the one
  // that stays.
  PresetLine(channel, entry.Sto);
}

}  // namespace kx9::driver
