#include "kx9series/card/functions/receive_buffer.h"

#include <algorithm>
#include <new>

namespace kx9::driver {
namespace {

constexpr int64_t kRoomPerValue = 8;

// Enough for the largest measurement buffer of any card.
constexpr int64_t kMostReservedWords = 4 << 20;

// A quarter of a gigabyte: more than a 32-bit host can spare.
constexpr int64_t kMostWords = 64 << 20;

}  // namespace

void ReceiveBuffer::Reserve(int32_t valuesPerScan, int32_t scans) {
  Grow(std::min(kRoomPerValue * valuesPerScan * scans, kMostReservedWords));
}

std::span<DspWord> ReceiveBuffer::RoomFor(int32_t valuesPerScan, int32_t scans) {
  const int64_t words = kRoomPerValue * valuesPerScan * scans;
  if (words <= 0 || !Grow(words)) return {};
  return {words_.get(), static_cast<size_t>(words)};
}

// The words are left as they come, so the pages that no read reaches cost no memory.
bool ReceiveBuffer::Grow(int64_t words) {
  if (words <= size_) return true;
  if (words > kMostWords) return false;
  std::unique_ptr<DspWord[]> grown(new (std::nothrow) DspWord[static_cast<size_t>(words)]);
  if (!grown) return false;
  words_ = std::move(grown);
  size_ = words;
  return true;
}

}  // namespace kx9::driver
