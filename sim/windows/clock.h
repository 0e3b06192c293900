// The virtual clock behind Sleep and GetTickCount. Nothing waits for real.
#pragma once

#include <chrono>
#include <cstdint>
#include <vector>

#include "sim/windows/import_patch.h"
#include "sim/windows/sole.h"

namespace kx9::sim {

// Time passes by sleeping and by `Advance`. Looking at the clock takes none, until somebody
// keeps looking while nothing happens: then it runs fast, so that a poll soon reaches its limit.
class Clock : public Sole<Clock> {
 public:
  using Duration = std::chrono::microseconds;

  Clock();

  // Since the clock was made.
  Duration Now() const { return now_; }
  void Advance(Duration time);

  // Lets GetTickCount go on from this value: the way to meet its wrap-around.
  void SetTickCount(uint32_t ticks);

  // Something has happened, so whoever looks at the clock next is not waiting in vain.
  void NoteProgress() { idleLooks_ = 0; }

  // The milliseconds of every Sleep, in order.
  const std::vector<uint32_t>& Sleeps() const { return sleeps_; }
  void ClearSleeps() { sleeps_.clear(); }

 private:
  static void WINAPI OnSleep(DWORD milliseconds);
  static DWORD WINAPI OnGetTickCount();

  uint32_t Milliseconds() const;

  Duration now_{};
  uint32_t firstTick_ = 1'000'000;
  int64_t idleLooks_ = 0;
  std::vector<uint32_t> sleeps_;
  ImportPatch sleep_;
  ImportPatch getTickCount_;
};

}  // namespace kx9::sim
