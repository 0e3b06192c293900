/*
 * Puts each block at the very end of its committed pages, right before a page that is reserved but
 * not committed, so that an access past the end faults at once.
 */
#include "sim/diadem/host_memory.h"

#include <windows.h>

#include <algorithm>
#include <new>

#include "common/short_string.h"

namespace kx9::sim {

HostMemory::HostMemory(size_t size, unsigned char filling) {
  constexpr size_t kPage = 4096;
  // Size 101 takes one page and starts at byte 3995; size 4096 takes two, and size 0 still gets
  // one.
  const size_t usable = (size / kPage + 1) * kPage;
  pages_ = static_cast<char*>(VirtualAlloc(nullptr, usable + kPage, MEM_RESERVE, PAGE_NOACCESS));
  if (!pages_ || !VirtualAlloc(pages_, usable, MEM_COMMIT, PAGE_READWRITE)) throw std::bad_alloc();
  bytes_ = {pages_ + usable - size, size};
  std::ranges::fill(bytes_, filling);
}

HostMemory::~HostMemory() { VirtualFree(pages_, 0, MEM_RELEASE); }

std::string HostMemory::Text(size_t offset, size_t fieldSize) const {
  return std::string(FieldText(bytes_.subspan(offset, fieldSize)));
}

void HostMemory::SetText(size_t offset, size_t fieldSize, std::string_view text) {
  const std::span<char> field = bytes_.subspan(offset, fieldSize);
  std::ranges::fill(field, '\0');
  // A longer text is cut, and one that fills the field has no closing NUL.
  text.copy(field.data(), field.size());
}

void HostMemory::SetShortText(size_t offset, std::string_view text) {
  // The length has one byte, so texts must not exceed 255 characters.
  Set(offset, static_cast<uint8_t>(text.size()));
  SetText(offset + 1, text.size(), text);
}

}  // namespace kx9::sim
