// The requests that the cards' kernel driver serves, and their records.
#pragma once

#include <windows.h>

#include <cstdint>
#include <span>

namespace kx9 {

enum class DriverRequest : uint32_t {
  kVersion = 0xA4102E00,         // Out: a 32-bit number.
  kMapRegisters = 0xA410EC40,    // Out: a `MappedWindow`.
  kUnmapRegisters = 0xA410EC44,  // In: the window's address, for some drivers followed by a 0.
  kResources = 0xA410EC58,       // Out: `DriverResources`.
};

struct [[gnu::packed]] MappedWindow {
  uint32_t address;  // In the calling process.
  uint32_t unused[2];
};
static_assert(sizeof(MappedWindow) == 12);

struct [[gnu::packed]] DriverResources {
  uint32_t physicalAddress;
  uint32_t virtualAddress;
  uint32_t mappedAddress;
  uint32_t dmaChannel;
  uint32_t irq;
  uint32_t dmaRegisters;
  uint32_t maxDmaBlockSize;
  uint32_t dmaBuffer;
  uint32_t instanceCount;

  bool IsDmaCapable() const { return irq > 0 && dmaRegisters > 0; }
};
static_assert(sizeof(DriverResources) == 36);

// The bytes of a record, as a request takes and fills them.
template <typename Record>
std::span<std::byte> RecordBytes(Record& record) {
  return std::as_writable_bytes(std::span(&record, 1));
}

// When it fails, `GetLastError` says why.
bool SendDriverRequest(HANDLE device, DriverRequest request, std::span<const std::byte> input,
                       std::span<std::byte> output);

}  // namespace kx9
