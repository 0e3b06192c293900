#include "kx9series/card/page_buffer.h"

#include <windows.h>

namespace kx9::driver {

AllocResult AllocBuffer(void*& buffer, int64_t size) {
  FreeBuffer(buffer);
  if (size < 1) return AllocResult::kBadSize;
  if (size > INT32_MAX) return AllocResult::kOutOfMemory;
  buffer = VirtualAlloc(nullptr, static_cast<SIZE_T>(size), MEM_COMMIT, PAGE_READWRITE);
  return buffer != nullptr ? AllocResult::kOk : AllocResult::kOutOfMemory;
}

void FreeBuffer(void*& buffer) {
  if (buffer != nullptr) VirtualFree(buffer, 0, MEM_RELEASE);
  buffer = nullptr;
}

}  // namespace kx9::driver
