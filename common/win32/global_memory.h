// The movable global memory blocks in which both hosts exchange data with us.
#pragma once

#include <windows.h>

#include <memory>
#include <span>

namespace kx9 {

struct GlobalBlockFreer {
  void operator()(HGLOBAL block) const { GlobalFree(block); }
};

// A block that is ours to free.
using UniqueGlobalBlock = std::unique_ptr<void, GlobalBlockFreer>;

// Keeps a block locked. A null or stale handle gives no bytes.
class LockedGlobalBlock {
 public:
  explicit LockedGlobalBlock(HGLOBAL block) : block_(block) {
    if (void* start = block ? GlobalLock(block) : nullptr) {
      bytes_ = {static_cast<std::byte*>(start), GlobalSize(block)};
    }
  }
  ~LockedGlobalBlock() {
    if (bytes_.data() != nullptr) GlobalUnlock(block_);
  }
  LockedGlobalBlock(const LockedGlobalBlock&) = delete;
  LockedGlobalBlock& operator=(const LockedGlobalBlock&) = delete;

  std::span<std::byte> Bytes() const { return bytes_; }

  // The block's start as a record; null when the block is too small to hold one.
  template <typename Record>
  Record* As() const {
    return bytes_.size() < sizeof(Record) ? nullptr : reinterpret_cast<Record*>(bytes_.data());
  }

 private:
  HGLOBAL block_;
  std::span<std::byte> bytes_;
};

}  // namespace kx9
