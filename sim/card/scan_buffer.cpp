/*
 * Counts scans instead of storing them: what the clock and AddScans have produced, less the index
 * of the next scan to fetch, is what waits, up to the capacity. Fetch and repeated status queries
 * push the virtual clock forward themselves, so a host that polls sees scans arrive.
 */
#include "sim/card/scan_buffer.h"

#include <algorithm>

namespace kx9::sim {
namespace {

// A host may ask this often at one moment without being taken for one that polls.
constexpr int kFreeQueries = 3;
constexpr double kSecondsPerPoll = 0.01;
constexpr int kLeastPollsPerBuffer = 8;

}  // namespace

int64_t ScanBuffer::Waiting() const {
  return std::clamp<int64_t>(Produced() - next_, 0, capacity_);
}

bool ScanBuffer::HasOverrun() const { return lostScans_ || Produced() - next_ > capacity_; }

void ScanBuffer::LimitCapacity(int64_t scans) {
  if (scans > 0) capacity_ = std::min(capacity_, scans);
}

void ScanBuffer::Start() {
  sampleClock_.Start();
  added_ = 0;
  next_ = 0;
  lostScans_ = false;
  idleQueries_ = 0;
}

void ScanBuffer::Reset() {
  Start();
  Stop();
  capacity_ = kUnlimited;
}

void ScanBuffer::NoteStatusQuery() {
  if (clock_.Now() != lastQuery_) idleQueries_ = 0;
  if (++idleQueries_ > kFreeQueries) {
    const double eighth = static_cast<double>(capacity_) / kLeastPollsPerBuffer;
    // At 1 kHz a poll lasts 10 scans, but with a capacity of 40 only 5.
    LetScansPass(std::min(kSecondsPerPoll * Rate(), eighth));
  }
  // Read after the advance, or the next query would seem to come at a new moment and reset the
  // count.
  lastQuery_ = clock_.Now();
}

int64_t ScanBuffer::Fetch(int64_t scans) {
  // Has to be noted before next_ skips the lost scans; it then stays set until the next Start.
  lostScans_ = HasOverrun();
  const int64_t first = std::max(next_, Produced() - capacity_);
  next_ = first + scans;
  idleQueries_ = 0;

  const int64_t missing = next_ - Produced();
  if (missing > 0 && IsRunning()) {
    LetScansPass(static_cast<double>(missing));
  } else if (missing > 0) {
    breaches_.Report("the host asks for ", missing, " scans that will never come");
  }
  return first;
}

void ScanBuffer::LetScansPass(double scans) {
  clock_.Advance(std::chrono::ceil<Clock::Duration>(std::chrono::duration<double>(scans / Rate())));
}

}  // namespace kx9::sim
