// One simulated card, as a test sees it. Its inputs, outputs and measurements are those of `Board`.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "sim/card/board.h"
#include "sim/card/dsp.h"
#include "sim/card/faults.h"
#include "sim/card/host_interface.h"

namespace kx9::sim {

class Card : public Board {
 public:
  // A card whose kernel runs has HS1 set, as the process that loaded it left it.
  Card(const CardModel& cardModel, Stage stage, Clock& clock);

  Stage CurrentStage() const { return dsp_.CurrentStage(); }

  // Every command that reached the card, a host reset included, in order.
  const std::vector<Exchange>& Log() const { return dsp_.log; }
  std::vector<Exchange> Log(Command pattern) const;

  // Answers the log and empties it. Not for use in the middle of a command.
  std::vector<Exchange> TakeLog();

  // Since the card was plugged in.
  int64_t RegisterAccesses() const { return registers_.Accesses(); }

  uint32_t ControlRegister() const { return registers_.Control(); }
  uint32_t LastCommandVector() const { return registers_.LastCommandVector(); }

  // The way another process would set a flag: SetFlag(HostFlag::kLocked) holds the card's lock.
  bool HasFlag(HostFlag flag) const;
  void SetFlag(HostFlag flag, bool set = true);

  // The host's writes no longer change these bits of the control register.
  void JamControlBits(uint32_t mask) { registers_.stuckControlBits = mask; }

  // One fault at a time: Fail(Fault::kSilent, {.after = 3}). A card that has vanished stays away
  // until `Recover`, and then is as it was.
  void Fail(Fault fault, const FaultPlan& plan = {});
  void Recover();
  bool IsHalted() const { return dsp_.IsHalted(); }
  bool HasVanished() const { return dsp_.HasVanished(); }

  // The card is cold again.
  void PowerCycle();

  // The next command of this pattern has no effect and is answered with just these words, of which
  // the first is the count where the command sends one. On the data channel they are the handle.
  void AnswerNext(Command pattern, Words answer) { dsp_.AnswerNext(pattern, std::move(answer)); }

  // Words that an earlier user of the card did not fetch.
  void LeaveUnread(const Words& words);
  int64_t UnreadWords() const { return dsp_.toHost.Size(); }

  // What has been noted since the last call, a command that is left half sent included.
  std::vector<std::string> TakeBreaches();

  // The device cannot be opened.
  bool heldByAnotherProcess = false;

  // The bus's side. `onChange` tells that the registers have changed without an access.
  HostInterface& Registers() { return registers_; }
  std::function<void()> onChange = [] {};

 private:
  Dsp dsp_;
  HostInterface registers_{*this, dsp_};
};

}  // namespace kx9::sim
