// Telling a card what one scan consists of: a group for each input channel.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "common/bits.h"
#include "kx9series/card/functions/online_handle.h"

namespace kx9::driver {

enum class InputSource : DspWord {
  kPlain = 0,  // An analog input; in the realtime readout, a counter.
  kDigitalBit = 0x100000,
  kDigitalByte = 0x200000,
  kDigitalWord = 0x300000,
  kCounter = 0x400000,
  kSsiCounter = 0x800000,
};

// One input channel, for a measurement group or for the realtime readout.
struct GroupDescriptor {
  InputSource source = InputSource::kPlain;
  int32_t channel = 0;  // On its converter.
  bool oversampled = false;
  bool ringBuffer = true;  // The card goes round its buffer and its overrun bit means nothing.
  int32_t blockSize = 0;   // Values that the card buffers; it hands them out in halves.
  OnlineHandle firstFunction = kNoOnlineFunction;

  int32_t HalfBlockSize() const { return blockSize / 2; }

  // A channel beyond this range would change the source.
  bool HasValidChannel() const { return channel >= 0 && channel <= 0xFFFF; }

  std::array<DspWord, 5> ToWords() const;
};

struct GroupSampling {
  int32_t oversamplingExponent = 0;
  int32_t gain = 0;  // Code 0 to 3.
  bool bipolar = false;
};

// Each is true when the card accepted the group. A card takes 1,024 groups between two resets.

// On the only converter, or on converter A of two.
bool MeasureGroupAddA(int card, const GroupDescriptor& descriptor, const GroupSampling& sampling);

// On converter B, which takes no counter, byte or word.
bool MeasureGroupAddB(int card, const GroupDescriptor& descriptor, const GroupSampling& sampling);

// A port or counter of the Tervano interface, read without a converter; `bipolar` has no effect.
bool MeasureGroupAddC(int card, const GroupDescriptor& descriptor, const GroupSampling& sampling);

// The most scans that can wait on the card: the smallest buffer that a group was really given.
int32_t BufferScans(int card);

// As the DSP counts them.
std::optional<int32_t> GetWordsPerScan(int card);

// The largest block size that the administrator allows.
int32_t MaxADBufferSizeGet();

}  // namespace kx9::driver
