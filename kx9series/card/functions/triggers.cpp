#include "kx9series/card/functions/triggers.h"

#include <vector>

#include "common/converter_codes.h"
#include "kx9series/card/card_table.h"
#include "kx9series/card/functions/data_channel.h"
#include "kx9series/card/protocol.h"

namespace kx9::driver {
namespace {

using WordList = std::vector<DspWord>;

// After its levels a condition has a list of actions, each a number and perhaps an operand.
constexpr DspWord kEndOfActions = 1;
constexpr DspWord kLinkActionBase = 5;
constexpr DspWord kOneShotAction = 8;

constexpr size_t kMostChainHandles = 1023;
constexpr int kNoLastFlagBit = 23;

void Append(WordList& list, WordsOut words) { list.insert(list.end(), words.begin(), words.end()); }

// A fraction of 160 V has the scale of a 20-bit code.
DspWord LevelWord(uint32_t code) { return FloatToFraction24(CodeToVolts12(code) / 160.0); }

bool IsLinked(const TriggerCondition& condition) {
  return condition.link == TriggerLink::kArm || condition.link == TriggerLink::kDisarm;
}

bool RequestCondition(int card, TriggerType type, OnlineHandle& handle) {
  if (type < TriggerType::kMaximum || type > TriggerType::kGradientWindow) return false;
  const auto answer = SendForHandle(card, Words(Variant(FunctionCode::kFirstTrigger, type)));
  if (answer) handle = *answer;
  return answer.has_value();
}

// All of a condition's words but the one that ends them.
WordList ConditionWords(const TriggerCondition& condition, OnlineHandle linkTarget) {
  WordList words{LevelWord(condition.level1)};
  if (condition.type == TriggerType::kWindow || condition.type == TriggerType::kGradientWindow) {
    words.push_back(LevelWord(condition.level2));
  }
  words.push_back(condition.armedFromStart);
  if (condition.ttlAction >= TriggerTtlAction::kOr &&
      condition.ttlAction <= TriggerTtlAction::kXor) {
    Append(words, Words(condition.ttlAction, condition.ttlMask));
  }
  if (condition.oneShot) words.push_back(kOneShotAction);
  if (IsLinked(condition)) {
    Append(words, Words(kLinkActionBase + static_cast<DspWord>(condition.link), linkTarget));
  }
  return words;
}

}  // namespace

CardResult TriggerFunctionCreate(int card, const TriggerCondition& start,
                                 const TriggerCondition& stop, TriggerHandles& handles) {
  handles.startLinkAnswer = 0;
  if (!IsCardOpen(card)) return CardResult::kFailure;
  if (!start.enabled && !stop.enabled) return CardResult::kOk;

  // The stop condition has no handle yet, so the DSP answers where its handle is to go.
  const bool linksAhead = start.enabled && IsLinked(start) && start.linkTarget == kLinkToStop;
  WordList words;
  if (start.enabled) {
    if (!RequestCondition(card, start.type, handles.start)) return CardResult::kFailure;
    words = ConditionWords(start, start.linkTarget);
  }
  if (linksAhead) {
    const auto answer = SendForHandle(card, words);
    if (!answer) return CardResult::kFailure;
    handles.startLinkAnswer = *answer;
    words.clear();
  }
  if (stop.enabled) {
    if (!RequestCondition(card, stop.type, handles.stop)) return CardResult::kFailure;
    const OnlineHandle ownStart = start.enabled ? handles.start : kNoOnlineFunction;
    words = ConditionWords(stop, stop.linkTarget == kLinkToStart ? ownStart : stop.linkTarget);
  }
  words.push_back(kEndOfActions);
  if (linksAhead) Append(words, Words(FunctionCode::kLink, handles.stop, handles.startLinkAnswer));
  return OkOrFailure(SendWithoutAnswer(card, command::kDataChannel, words));
}

CardResult OnlineChainLoad(int card, const TriggerChain& chain) {
  if (chain.startHandles.size() + chain.stopHandles.size() > kMostChainHandles) {
    return CardResult::kFailure;
  }
  WordList words{!chain.waitForStart};
  for (const auto handles : {chain.startHandles, chain.stopHandles}) {
    words.push_back(std::ssize(handles));
    Append(words, handles);
  }
  const DspWord lastWord = chain.lastFlag ? chain.lastValue : chain.lastValue | Bit(kNoLastFlagBit);
  Append(words, Words(chain.preTrigger, chain.postTrigger, lastWord));
  return OkOrFailure(SendConfirmed(card, command::kLoadOnlineChain, words));
}

}  // namespace kx9::driver
