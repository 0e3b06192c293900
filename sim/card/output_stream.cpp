/*
 * Plays queued blocks of interleaved values lazily: Played, Status, Put, Start and Clear first
 * play one frame for each tick since the last look. Put queues a block and files its values under
 * their channels, PlayFrame moves the first block's values on to the played codes, and FreeFrames
 * works out the room from what is still queued.
 */
#include "sim/card/output_stream.h"

#include <algorithm>

#include "common/bits.h"

namespace kx9::sim {
namespace {

// The words of a group's descriptor.
constexpr size_t kChannelWord = 0;
constexpr size_t kRepeatWord = 1;
constexpr size_t kBufferSize = 2;

constexpr int kActiveBit = 23;

}  // namespace

const OutputStream::Codes& OutputStream::Played(int channel) {
  PlayUpToNow();
  return played_[channel];
}

void OutputStream::AddGroup(const Words& descriptor) {
  Clear();
  groups_.push_back({.channel = descriptor[kChannelWord],
                     .repeats = descriptor[kRepeatWord] != 0,
                     .bufferSize = descriptor[kBufferSize]});
}

void OutputStream::Start() {
  // Ticks count from the latest start, so frames still due from the run before must be played
  // first.
  PlayUpToNow();
  sampleClock_.Start();
  ticksPlayed_ = 0;
}

void OutputStream::Stop() { sampleClock_.Stop(); }

void OutputStream::Clear() {
  PlayUpToNow();
  blocks_.clear();
  position_ = 0;
}

void OutputStream::Reset() {
  Stop();
  Clear();
  groups_.clear();
  received_.clear();
  played_.clear();
}

Words OutputStream::Status() {
  PlayUpToNow();
  return {IsRunning() << kActiveBit, FreeFrames()};
}

Words OutputStream::Put(const Words& block) {
  const Word status = Status().front();
  if (groups_.empty() || std::ssize(block) / std::ssize(groups_) > FreeFrames()) return {status, 1};
  for (size_t i = 0; i < block.size(); ++i) {
    received_[groups_[i % groups_.size()].channel].push_back(SignExtend24(block[i]));
  }
  // PlayFrame reads a value before it looks at the size, so an empty block must not be queued.
  if (!block.empty()) blocks_.push_back(block);
  return {status, 0};
}

// A block keeps its room until it is done with.
int OutputStream::FreeFrames() const {
  if (groups_.empty()) return 0;
  // With a largest buffer of 1000 frames, a queued block of 400 values for 2 groups leaves 800.
  int frames = std::ranges::max(groups_, {}, &Group::bufferSize).bufferSize;
  for (const Words& block : blocks_) frames -= block.size() / groups_.size();
  return frames;
}

void OutputStream::PlayUpToNow() {
  const int64_t ticks = sampleClock_.Ticks();
  for (; ticksPlayed_ < ticks && !blocks_.empty(); ++ticksPlayed_) PlayFrame();
  // Ticks that found no block are skipped, not made up for when one comes.
  ticksPlayed_ = ticks;
}

// The last block of a repeating stream is played again until another comes.
void OutputStream::PlayFrame() {
  for (const Group& group : groups_) {
    played_[group.channel].push_back(SignExtend24(blocks_.front()[position_++]));
  }
  if (position_ < blocks_.front().size()) return;
  position_ = 0;
  if (blocks_.size() > 1 || std::ranges::none_of(groups_, &Group::repeats)) blocks_.pop_front();
}

}  // namespace kx9::sim
