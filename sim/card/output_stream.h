// The buffered analog output: blocks of frames that are played as virtual time passes.
#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <vector>

#include "sim/card/command.h"
#include "sim/card/sample_clock.h"

namespace kx9::sim {

class OutputStream {
 public:
  using Codes = std::vector<int32_t>;  // Signed.

  explicit OutputStream(const Clock& clock) : sampleClock_(clock) {}

  bool IsRunning() const { return sampleClock_.IsRunning(); }
  double Rate() const { return sampleClock_.Rate(); }
  size_t GroupCount() const { return groups_.size(); }

  // Since the last reset: all that the host sent for a channel, and what has left its output.
  const Codes& Received(int channel) { return received_[channel]; }
  const Codes& Played(int channel);

  // The kernel's side.
  void AddGroup(const Words& descriptor);
  void SetRate(double hertz) { sampleClock_.SetRate(hertz); }
  void Start();
  void Stop();
  void Clear();
  void Reset();
  Words Status();

  // The groups' values in turns. A block that has no room is refused in the second answer word.
  Words Put(const Words& block);

 private:
  struct Group {
    int channel;
    bool repeats;
    int bufferSize;
  };

  int FreeFrames() const;
  void PlayUpToNow();
  void PlayFrame();

  SampleClock sampleClock_;
  std::vector<Group> groups_;
  std::deque<Words> blocks_;
  size_t position_ = 0;  // In the first block.
  int64_t ticksPlayed_ = 0;
  std::map<int, Codes> received_;
  std::map<int, Codes> played_;
};

}  // namespace kx9::sim
