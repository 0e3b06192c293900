// Counts the ticks of a divided clock in virtual time.
#pragma once

#include <cstdint>

#include "sim/windows/clock.h"

namespace kx9::sim {

class SampleClock {
 public:
  explicit SampleClock(const Clock& clock) : clock_(clock) {}

  // Takes effect at the next start. Until it is set, a signal from outside ticks at 1 kHz.
  void SetRate(double hertz) { nextRate_ = hertz; }
  double Rate() const { return running_ ? rate_ : nextRate_; }

  void Start() {
    rate_ = nextRate_;
    start_ = clock_.Now();
    running_ = true;
  }
  void Stop() {
    if (running_) stop_ = clock_.Now();
    running_ = false;
  }
  bool IsRunning() const { return running_; }

  // Since the last start.
  int64_t Ticks() const {
    const Clock::Duration elapsed = (running_ ? clock_.Now() : stop_) - start_;
    return static_cast<int64_t>(elapsed.count() * rate_ / Clock::Duration::period::den);
  }

 private:
  const Clock& clock_;
  double nextRate_ = 1000;
  double rate_ = 0;
  bool running_ = false;
  Clock::Duration start_{};
  Clock::Duration stop_{};
};

}  // namespace kx9::sim
