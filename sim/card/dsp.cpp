#include "sim/card/dsp.h"

#include <algorithm>
#include <utility>

#include "common/bits.h"

namespace kx9::sim {
namespace {

constexpr Command kReadParameter{66};
constexpr Command kReadFlash{68};
constexpr Command kRealtimeData{91};
constexpr Command kMemoryMap{115, 1};

// A boot program is its count, its address, then its words.
constexpr size_t kBootHead = 2;

// A host cannot always know that nobody listens: the dialogs ask every card who it is, and the
// memory map follows a kernel load however that went.
bool IsFairToTry(Command command, Stage stage) {
  return stage == Stage::kBootstrap ? command == kReadFlash || command == kReadParameter
                                    : command == kMemoryMap || command == kReadParameter;
}

const char* NameOf(Stage stage) {
  switch (stage) {
    case Stage::kBootstrap: return "bootstrap";
    case Stage::kBootProgram: return "boot program";
    default: return "kernel";
  }
}

}  // namespace

// The host marks the card once the last record is in, and from then on speaks to the kernel.
Stage Dsp::CurrentStage() const {
  const bool loaded = flags_.kernelLoaded && !board_.program.empty();
  return stage_ == Stage::kBootProgram && loaded ? Stage::kKernel : stage_;
}

void Dsp::OnFlags(Flags flags) {
  const bool released = flags_.locked && !flags.locked;
  flags_ = flags;
  if (!released) return;

  if (halt_ == Fault::kSilent && !faults_.IsLasting()) halt_.reset();
  // The words of a function may come in several transfers, each under a lock of its own.
  if (expecting_ != Expecting::kFunctionWords || EndsWithLock(log.back().out)) ExpectIdle();
}

void Dsp::OnHostCommand(int vector) {
  if (IsHalted()) return;
  if (vector != kHostReset.vector) {
    ExpectIdle();
    if (toHost.Size() > 0) {
      board_.breaches.Report(toHost.Size(), " words unread at command ", vector);
    }
  }
  toHost = {};
  Begin({.vector = vector});

  const bool hasWord = TakesCommandWord(vector);
  if (!hasWord || !faults_.NeedsCommandWord()) ConsultFaults();
  if (IsHalted()) return;
  if (vector == kHostReset.vector) {
    Reset();
  } else if (hasWord) {
    expecting_ = Expecting::kCommandWord;
  } else {
    Identify();
  }
}

void Dsp::OnWord(Word word) {
  switch (expecting_) {
    case Expecting::kNothing:
      return stage_ == Stage::kBootstrap ? TakeBootWord(word) : BeginFunction(word);
    case Expecting::kCommandWord:
      log.back().command.word = word;
      if (faults_.NeedsCommandWord()) ConsultFaults();
      if (!IsHalted()) Identify();
      return;
    case Expecting::kWordsOut: log.back().out.push_back(word); return PerformWhenComplete();
    case Expecting::kFunctionWords: return TakeFunctionWord(word);
    case Expecting::kNoMoreSense: return log.back().out.push_back(word);
  }
}

void Dsp::OnStatusRead() {
  if (undecidedWord_) BeginFunction(*std::exchange(undecidedWord_, std::nullopt));
}

void Dsp::Reset() {
  Abandon();
  stage_ = Stage::kBootstrap;
  nextHandle_ = kFirstHandle;
  board_.ForgetProgram();
}

void Dsp::Fail(Fault fault, const FaultPlan& plan) {
  faults_.Plan(fault, plan);
  // A card that is to vanish now does not wait for a command.
  if (fault == Fault::kVanish && plan.after == 0 && !plan.only) {
    halt_ = fault;
    Abandon();
  }
}

void Dsp::Recover() {
  faults_.Clear();
  halt_.reset();
}

void Dsp::AnswerNext(Command command, Words answer) {
  std::ranges::transform(answer, answer.begin(), ToWord);
  scripts_.push_back({command, std::move(answer)});
}

void Dsp::ExpectIdle() {
  bool unfinished = expecting_ == Expecting::kCommandWord || expecting_ == Expecting::kWordsOut;
  if (expecting_ == Expecting::kFunctionWords) {
    unfinished = ProgressOf(log.back().out) == FunctionProgress::kNeedsWords;
  }
  // A host that is told a wrong count or gets no handle may well break off.
  if (unfinished && !fault_) board_.breaches.Report("too few words: ", log.back());
  expecting_ = Expecting::kNothing;
  undecidedWord_.reset();
}

void Dsp::Begin(Command command) {
  log.push_back({.command = command, .locked = flags_.locked});
  expecting_ = Expecting::kNothing;
  fault_.reset();
  script_.reset();
}

void Dsp::ConsultFaults() {
  fault_ = faults_.Strike(log.back().command);
  if (fault_ != Fault::kSilent && fault_ != Fault::kVanish) return;
  halt_ = fault_;
  startUpDisturbed_ = true;
  Abandon();
}

void Dsp::Identify() {
  if (!IsUnderstood()) {
    expecting_ = Expecting::kNoMoreSense;
    return;
  }
  expecting_ = Expecting::kWordsOut;
  script_ = TakeScript();
  if (rule_->count != nullptr) SendCount();
  PerformWhenComplete();
}

bool Dsp::IsUnderstood() {
  using enum CommandRule::KnownTo;
  const Command command = log.back().command;
  rule_ = FindRule(command, board_.model);
  if (rule_ == nullptr) {
    board_.breaches.Report("unknown command ", command);
    return false;
  }

  if (rule_->knownTo == kKernel) stage_ = CurrentStage();
  if (stage_ == Stage::kKernel) startUpDisturbed_ = false;
  const auto listener = stage_ == Stage::kKernel ? kKernel : kBootProgram;
  if (stage_ != Stage::kBootstrap && (rule_->knownTo == listener || rule_->knownTo == kBoth)) {
    return true;
  }
  if (!startUpDisturbed_ && !IsFairToTry(command, stage_)) {
    board_.breaches.Report("command ", command, " sent to the ", NameOf(stage_));
  }
  return false;
}

void Dsp::SendCount() {
  if (script_ && !script_->empty()) {
    Send({script_->front()});
    script_->erase(script_->begin());
  } else if (!script_) {
    Send({fault_ == Fault::kWrongCount ? faults_.WrongCount() : rule_->count(board_)});
  }
}

void Dsp::PerformWhenComplete() {
  const Exchange& exchange = log.back();
  const size_t length = rule_->length ? rule_->length(board_, exchange) : rule_->wordsOut;
  if (exchange.out.size() < length) return;

  expecting_ = Expecting::kNothing;
  if (script_) {
    Send(*script_);
  } else if (fault_ == Fault::kWrongCount && rule_->count != nullptr) {
    SendToMatchWrongCount(Perform());
  } else {
    Send(Perform());
  }
}

Words Dsp::Perform() {
  const bool refuse = fault_ == Fault::kRefuse;
  if (rule_->answer != nullptr) {
    return refuse && !rule_->refusal.empty() ? rule_->refusal
                                             : rule_->answer(board_, log.back().out);
  }
  if (!refuse) rule_->effect(board_, log.back().out);
  return {refuse ? 1 : 0};
}

void Dsp::SendToMatchWrongCount(Words answer) {
  const Exchange& exchange = log.back();
  int64_t promised = std::max(SignExtend24(faults_.WrongCount()), 0);
  if (!exchange.out.empty()) promised *= exchange.out.front();
  if (exchange.command == kRealtimeData && board_.model.Has32BitCounters()) promised *= 2;

  answer.resize(std::min<int64_t>(promised, answer.size()));
  Send(answer);
  toHost.Pad(promised - answer.size());
}

void Dsp::TakeBootWord(Word word) {
  Words& words = board_.bootWords;
  words.push_back(word);
  if (words.size() == kBootHead + words.front()) stage_ = Stage::kBootProgram;
}

void Dsp::BeginFunction(Word code) {
  Begin(kDataChannel);
  log.back().out = {code};
  ConsultFaults();
  if (IsHalted()) return;

  const FunctionProgress progress = ProgressOf({code});
  if (CurrentStage() != Stage::kKernel || progress == FunctionProgress::kUnknownWord) {
    if (!startUpDisturbed_ || CurrentStage() == Stage::kKernel) {
      board_.breaches.Report("the ", NameOf(CurrentStage()), " expects no word ", code);
    }
    expecting_ = Expecting::kNoMoreSense;
    return;
  }
  if (progress != FunctionProgress::kComplete) expecting_ = Expecting::kFunctionWords;

  const std::optional<Word> answer = AnswerToCode(code, nextHandle_);
  if (!answer) return;
  if (answer == nextHandle_) ++nextHandle_;
  Send(TakeScript().value_or(Words{fault_ == Fault::kRefuse ? kNoHandle : *answer}));
}

void Dsp::TakeFunctionWord(Word word) {
  if (undecidedWord_) {
    AppendFunctionWord(*std::exchange(undecidedWord_, std::nullopt));
    OnWord(word);
  } else if (MayAlsoContinue(log.back().out, word)) {
    undecidedWord_ = word;
  } else if (MayBeginAnother(log.back().out, word)) {
    BeginFunction(word);
  } else {
    AppendFunctionWord(word);
  }
}

void Dsp::AppendFunctionWord(Word word) {
  Exchange& exchange = log.back();
  exchange.out.push_back(word);
  switch (ProgressOf(exchange.out)) {
    case FunctionProgress::kAwaitsLink: Send({ToWord(nextHandle_ - 1 + kLinkOffset)}); break;
    case FunctionProgress::kComplete: expecting_ = Expecting::kNothing; break;
    case FunctionProgress::kUnknownWord:
      board_.breaches.Report("the last word makes no sense: ", exchange);
      expecting_ = Expecting::kNoMoreSense;
      break;
    default: break;
  }
}

std::optional<Words> Dsp::TakeScript() {
  const auto found = std::ranges::find_if(
      scripts_, [&](const Script& script) { return script.command.Covers(log.back().command); });
  if (found == scripts_.end()) return std::nullopt;
  Words answer = std::move(found->answer);
  scripts_.erase(found);
  return answer;
}

void Dsp::Send(const Words& words) {
  toHost.Put(words);
  log.back().in.insert(log.back().in.end(), words.begin(), words.end());
}

void Dsp::Abandon() {
  expecting_ = Expecting::kNothing;
  undecidedWord_.reset();
  toHost = {};
}

}  // namespace kx9::sim
