// Where a card's scans arrive before they are unpacked. It is kept from read to read.
#pragma once

#include <cstdint>
#include <memory>
#include <span>

#include "common/bits.h"

namespace kx9::driver {

class ReceiveBuffer {
 public:
  // For the set-up, so that no read of the running measurement has to allocate.
  void Reserve(int32_t valuesPerScan, int32_t scans);

  // Room for whatever word count the DSP may rightly answer; empty when it cannot be had.
  std::span<DspWord> RoomFor(int32_t valuesPerScan, int32_t scans);

 private:
  bool Grow(int64_t words);

  std::unique_ptr<DspWord[]> words_;
  int64_t size_ = 0;
};

}  // namespace kx9::driver
