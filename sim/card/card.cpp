#include "sim/card/card.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "common/bits.h"

namespace kx9::sim {

Card::Card(const CardModel& cardModel, Stage stage, Clock& clock)
    : Board(cardModel, clock), dsp_(*this, stage) {
  SetFlag(HostFlag::kKernelLoaded, stage == Stage::kKernel);
}

std::vector<Exchange> Card::Log(Command pattern) const {
  std::vector<Exchange> matching;
  std::ranges::copy_if(Log(), std::back_inserter(matching),
                       [&](const Exchange& exchange) { return pattern.Covers(exchange.command); });
  return matching;
}

std::vector<Exchange> Card::TakeLog() {
  dsp_.ExpectIdle();
  return std::exchange(dsp_.log, {});
}

bool Card::HasFlag(HostFlag flag) const {
  return TestBit(ControlRegister(), static_cast<int>(flag));
}

void Card::SetFlag(HostFlag flag, bool set) {
  registers_.SetControl(WithBit(ControlRegister(), static_cast<int>(flag), set));
  onChange();
}

void Card::Fail(Fault fault, const FaultPlan& plan) {
  Recover();
  dsp_.Fail(fault, plan);
}

void Card::Recover() {
  dsp_.Recover();
  registers_.ForgetPending();
  onChange();
}

void Card::PowerCycle() {
  Recover();
  dsp_.Reset();
  registers_.SetControl(0);
  outputs = {};
}

void Card::LeaveUnread(const Words& words) {
  dsp_.toHost.Put(words);
  onChange();
}

std::vector<std::string> Card::TakeBreaches() {
  dsp_.ExpectIdle();
  return breaches.Take();
}

}  // namespace kx9::sim
