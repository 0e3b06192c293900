/*
 * Converts between `DataBlock` and the memory layout of a 76-byte header followed by floats.
 * `ForEachField` alone holds the offsets, and printing, writing and reading all go through it, so
 * a field added there reaches all three.
 */
#include "sim/block_host/data_block.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

#include "common/win32/global_memory.h"

namespace kx9::sim {
namespace {

constexpr size_t kHeaderSize = 76;

// Calls `visit` with every field of the header and its offset in the block.
template <typename Header, typename Visit>
void ForEachField(Header& header, Visit visit) {
  // Bytes 12 to 15 and 52 to 75 belong to no field; in a block from `WriteDataBlock` they keep the
  // fill of `NewDataBlock`.
  visit(header.count, 0);
  visit(header.form, 4);
  visit(header.type, 8);
  visit(header.x0, 16);
  visit(header.dx, 24);
  visit(header.y0, 32);
  visit(header.yRange, 40);
  visit(header.channels, 48);
}

}  // namespace

std::ostream& operator<<(std::ostream& stream, const DataHeader& header) {
  ForEachField(header, [&](auto field, int offset) { stream << offset << ":" << field << " "; });
  return stream;
}

HGLOBAL NewDataBlock(int32_t valueCount) {
  // 8 values take 76 + 32 = 108 bytes. The caller owns the handle.
  const HGLOBAL handle = GlobalAlloc(GMEM_MOVEABLE, kHeaderSize + valueCount * sizeof(float));
  std::ranges::fill(LockedGlobalBlock(handle).Bytes(), std::byte{0x55});
  return handle;
}

HGLOBAL WriteDataBlock(const DataBlock& block) {
  const HGLOBAL handle = NewDataBlock(block.values.size());
  const LockedGlobalBlock memory(handle);
  std::byte* bytes = memory.Bytes().data();
  ForEachField(block.header,
               [&](auto field, int offset) { std::memcpy(bytes + offset, &field, sizeof field); });
  std::ranges::copy(std::as_bytes(std::span(block.values)), bytes + kHeaderSize);
  return handle;
}

DataBlock ReadDataBlock(HGLOBAL handle) {
  // Must come before the lock below, which would itself raise the count.
  if ((GlobalFlags(handle) & GMEM_LOCKCOUNT) != 0) throw std::runtime_error("block left locked");
  const LockedGlobalBlock memory(handle);
  const std::span<std::byte> bytes = memory.Bytes();
  // Without this check the unsigned subtraction below would wrap around for a smaller block.
  if (bytes.size() < kHeaderSize) throw std::runtime_error("no data block");

  // The number of values comes from the memory size, not from `header.count`: 108 bytes give 8.
  DataBlock block{.values = std::vector<float>((bytes.size() - kHeaderSize) / sizeof(float))};
  ForEachField(block.header,
               [&](auto& field, int offset) { std::memcpy(&field, &bytes[offset], sizeof field); });
  std::ranges::copy(bytes.subspan(kHeaderSize),
                    std::as_writable_bytes(std::span(block.values)).begin());
  return block;
}

}  // namespace kx9::sim
