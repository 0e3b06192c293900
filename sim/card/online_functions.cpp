#include "sim/card/online_functions.h"

namespace kx9::sim {
namespace {

enum FunctionCode : Word {
  kFirstTrigger = 1,
  kWindowTrigger = 5,
  kLastTrigger = 8,
  kFir = 9,
  kIir = 10,
  kOtherIir = 11,
  kRealtimeFunction = 13,
  kResetFunctions = 20,
  kLinkTriggers = 21,
  kScale = 22,
  kLinearisation = 23,
  kGenerator = 24,
  kSweep = 25,
};

// What follows a trigger's levels and edge.
enum TriggerStep : Word {
  kEndOfList = 1,
  kFirstRange = 2,
  kSecondRange = 3,
  kThirdRange = 4,
  kFirstLink = 6,
  kSecondLink = 7,
  kFlag = 8,
};

constexpr Word kAskForLink = 0xFFFFFF;
constexpr size_t kWordsPerSection = 6;
constexpr Word kLargestTableExponent = 23;

using enum FunctionProgress;

bool IsTrigger(Word code) { return code >= kFirstTrigger && code <= kLastTrigger; }

FunctionProgress Counted(const Words& words, size_t afterCode) {
  return words.size() > afterCode ? kComplete : kNeedsWords;
}

FunctionProgress TriggerProgress(const Words& words) {
  if (words.size() == 1) return kMayEnd;
  const size_t levels = words[0] == kWindowTrigger || words[0] == kLastTrigger ? 2 : 1;
  for (size_t next = 1 + levels + 1; next < words.size();) {
    switch (words[next]) {
      case kEndOfList: return kComplete;
      case kFlag: next += 1; break;
      case kFirstRange:
      case kSecondRange:
      case kThirdRange: next += 2; break;
      case kFirstLink:
      case kSecondLink:
        next += 2;
        if (next == words.size() && words.back() == kAskForLink) return kAwaitsLink;
        break;
      default: return kUnknownWord;
    }
  }
  return kNeedsWords;
}

// The size word is the table's length as a power of two, rounded down.
FunctionProgress TableProgress(const Words& words) {
  if (words.size() < 2) return kNeedsWords;
  if (words[1] > kLargestTableExponent) return kUnknownWord;
  const size_t points = words.size() - 2;
  const size_t least = size_t{1} << words[1];
  if (points < least) return kNeedsWords;
  return points < 2 * least - 1 ? kMayEnd : kComplete;
}

}  // namespace

std::optional<Word> AnswerToCode(Word code, Word handle) {
  if (code == kLinkTriggers) return std::nullopt;
  return code == kResetFunctions ? 0 : handle;
}

FunctionProgress ProgressOf(const Words& words) {
  if (IsTrigger(words[0])) return TriggerProgress(words);
  const size_t order = words.size() > 1 ? words[1] : 0;
  switch (words[0]) {
    case kFir: return Counted(words, 1 + order + 1);
    case kIir:
    case kOtherIir: return Counted(words, 1 + (order + 1) / 2 * kWordsPerSection);
    case kRealtimeFunction: return Counted(words, 13);
    case kResetFunctions: return kComplete;
    case kLinkTriggers:
    case kScale: return Counted(words, 2);
    case kLinearisation: return TableProgress(words);
    case kGenerator:
    case kSweep: return Counted(words, 6);
    default: return kUnknownWord;
  }
}

// A level is a multiple of the converter's step, so none is as small as a code.
bool MayBeginAnother(const Words& words, Word next) {
  if (!IsTrigger(words[0]) || ProgressOf({next}) == kUnknownWord) return false;
  return words.size() == 1 || TriggerProgress(words) == kAwaitsLink;
}

bool MayAlsoContinue(const Words& words, Word next) {
  return next == kEndOfList && ProgressOf(words) == kAwaitsLink;
}

bool EndsWithLock(const Words& words) {
  return words[0] == kLinearisation && TableProgress(words) == kMayEnd;
}

}  // namespace kx9::sim
