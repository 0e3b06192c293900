// The DSP behind the host interface: its bootstrap, and the programs that take commands.
#pragma once

#include <cstdint>
#include <list>
#include <optional>
#include <vector>

#include "sim/card/board.h"
#include "sim/card/catalogue.h"
#include "sim/card/command.h"
#include "sim/card/faults.h"
#include "sim/card/online_functions.h"
#include "sim/card/receive_queue.h"

namespace kx9::sim {

enum class Stage {
  kBootstrap,  // After power-on or a reset: waits for a boot program.
  kBootProgram,
  kKernel,
};

class Dsp {
 public:
  // The host's flags in the control register.
  struct Flags {
    bool locked = false;
    bool kernelLoaded = false;
  };

  Dsp(Board& board, Stage stage) : board_(board), stage_(stage) {}

  // What the host does.
  void OnFlags(Flags flags);
  void OnHostCommand(int vector);
  void OnWord(Word word);
  void OnStatusRead();

  Stage CurrentStage() const;
  bool IsHalted() const { return halt_.has_value(); }
  bool HasVanished() const { return halt_ == Fault::kVanish; }

  void Reset();
  void Fail(Fault fault, const FaultPlan& plan);
  void Recover();
  void AnswerNext(Command command, Words answer);

  // A command that is under way now will never be finished.
  void ExpectIdle();

  ReceiveQueue toHost;
  std::vector<Exchange> log;  // What is under way has its entry already.

 private:
  enum class Expecting { kNothing, kCommandWord, kWordsOut, kFunctionWords, kNoMoreSense };

  struct Script {
    Command command;
    Words answer;
  };

  void Begin(Command command);
  void ConsultFaults();
  void Identify();
  bool IsUnderstood();
  void SendCount();
  void PerformWhenComplete();
  Words Perform();
  void SendToMatchWrongCount(Words answer);

  void TakeBootWord(Word word);
  void BeginFunction(Word code);
  void TakeFunctionWord(Word word);
  void AppendFunctionWord(Word word);

  std::optional<Words> TakeScript();
  void Send(const Words& words);
  void Abandon();

  Board& board_;
  Stage stage_;
  Flags flags_;
  Word nextHandle_ = kFirstHandle;

  Faults faults_;
  std::optional<Fault> halt_;
  bool startUpDisturbed_ = false;
  std::list<Script> scripts_;

  // The command that is under way.
  Expecting expecting_ = Expecting::kNothing;
  const CommandRule* rule_ = nullptr;
  std::optional<Fault> fault_;
  std::optional<Words> script_;
  std::optional<Word> undecidedWord_;
};

}  // namespace kx9::sim
