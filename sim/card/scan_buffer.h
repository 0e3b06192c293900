// The buffer in the DSP that fills with scans as virtual time passes.
#pragma once

#include <cstdint>
#include <limits>

#include "sim/card/breaches.h"
#include "sim/card/inputs.h"
#include "sim/card/sample_clock.h"
#include "sim/windows/clock.h"

namespace kx9::sim {

// A scan's values are worked out when it is fetched, so the buffer itself only counts.
class ScanBuffer {
 public:
  ScanBuffer(Clock& clock, Breaches& breaches)
      : clock_(clock), breaches_(breaches), sampleClock_(clock) {}

  bool IsRunning() const { return sampleClock_.IsRunning(); }
  double Rate() const { return sampleClock_.Rate(); }

  // Scans that wait to be fetched. More than the buffer holds is an overrun, and the oldest are
  // lost.
  int64_t Waiting() const;
  bool HasOverrun() const;

  // Scans appear at once, without time passing.
  void AddScans(int64_t scans) { added_ += scans; }

  // The kernel's side.
  void SetRate(double hertz) { sampleClock_.SetRate(hertz); }
  void LimitCapacity(int64_t scans);
  void Start();
  void Stop() { sampleClock_.Stop(); }
  void Reset();
  bool IsHalfFull() const { return Waiting() >= capacity_ / 2; }

  // Asking takes time too: a host that does nothing else must see the buffer fill.
  void NoteStatusQuery();

  // Answers the index of the first scan. The host is kept waiting for scans that are yet to come.
  int64_t Fetch(int64_t scans);
  Instant InstantOf(int64_t scan) const { return {scan, scan / Rate()}; }

 private:
  static constexpr int64_t kUnlimited = std::numeric_limits<int32_t>::max();

  int64_t Produced() const { return sampleClock_.Ticks() + added_; }
  void LetScansPass(double scans);

  Clock& clock_;
  Breaches& breaches_;
  SampleClock sampleClock_;
  int64_t capacity_ = kUnlimited;
  int64_t added_ = 0;
  int64_t next_ = 0;
  bool lostScans_ = false;
  int idleQueries_ = 0;
  Clock::Duration lastQuery_{};
};

}  // namespace kx9::sim
