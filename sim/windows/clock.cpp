/*
 * Sleep and GetTickCount are replaced by functions that share one virtual time: a sleep moves it
 * on at once by the time asked for, and a look just reads it until more than 32 looks pass without
 * progress.
 */
#include "sim/windows/clock.h"

#include "sim/windows/allocation_counter.h"

namespace kx9::sim {
namespace {

using namespace std::chrono_literals;

constexpr int kLooksBeforeHurrying = 32;
constexpr Clock::Duration kHurriedLook = 10ms;

}  // namespace

Clock::Clock()
    : sleep_("kernel32.dll", "Sleep", &OnSleep),
      getTickCount_("kernel32.dll", "GetTickCount", &OnGetTickCount) {}

void Clock::Advance(Duration time) {
  now_ += time;
  NoteProgress();
}

// At 5000 ms, a call with 100 stores 100 - 5000 modulo 2^32, and the next look adds the 5000
// again.
void Clock::SetTickCount(uint32_t ticks) { firstTick_ = ticks - Milliseconds(); }

uint32_t Clock::Milliseconds() const { return static_cast<uint32_t>(now_ / 1ms); }

void WINAPI Clock::OnSleep(DWORD milliseconds) {
  const Uncounted ours;
  Instance().sleeps_.push_back(milliseconds);
  Instance().Advance(std::chrono::milliseconds(milliseconds));
}

DWORD WINAPI Clock::OnGetTickCount() {
  Clock& clock = Instance();
  // Adds to the time directly, since `Advance` would reset the count: the 33rd look and those
  // after it each add 10 ms until there is progress.
  if (++clock.idleLooks_ > kLooksBeforeHurrying) clock.now_ += kHurriedLook;
  return clock.firstTick_ + clock.Milliseconds();
}

}  // namespace kx9::sim
