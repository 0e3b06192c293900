// The ways in which a card can be told to fail, and when.
#pragma once

#include <cstdint>
#include <limits>
#include <optional>

#include "sim/card/command.h"

namespace kx9::sim {

enum class Fault {
  // The DSP stands still: it takes no command and no word, and answers nothing.
  kSilent,
  // A command that can be refused is, and has no effect. An online function gets no handle.
  kRefuse,
  // A command whose answer begins with a count sends `FaultPlan::count`, and words to match.
  kWrongCount,
  // The card leaves the bus: its registers read as all ones and its device is gone.
  kVanish,
};

// Host commands and functions on the data channel both count as commands.
struct FaultPlan {
  static constexpr int64_t kUntilRecovery = std::numeric_limits<int64_t>::max();

  int64_t after = 0;               // Commands that still go well.
  int64_t times = kUntilRecovery;  // Commands that are struck then.
  std::optional<Command> only;     // No other command is struck, or counts.
  int32_t count = 0;
};

class Faults {
 public:
  void Plan(Fault fault, const FaultPlan& plan) {
    fault_ = fault;
    plan_ = plan;
  }
  void Clear() { fault_.reset(); }

  // A plan for one command word can only be judged once that has come.
  bool NeedsCommandWord() const { return plan_.only && plan_.only->word != Command::kNone; }

  // A DSP that stands still for good, and not just for one command.
  bool IsLasting() const { return !plan_.only && plan_.times == FaultPlan::kUntilRecovery; }

  // Asked once for each command.
  std::optional<Fault> Strike(Command command) {
    if (!fault_ || plan_.times == 0 || (plan_.only && !plan_.only->Covers(command))) return {};
    if (plan_.after > 0) {
      --plan_.after;
      return {};
    }
    if (plan_.times != FaultPlan::kUntilRecovery) --plan_.times;
    return fault_;
  }

  Word WrongCount() const { return ToWord(plan_.count); }

 private:
  std::optional<Fault> fault_;
  FaultPlan plan_;
};

}  // namespace kx9::sim
