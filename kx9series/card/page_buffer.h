// Large buffers of whole pages, whose addresses travel in DIAdem's records.
#pragma once

#include <cstdint>

namespace kx9::driver {

enum class AllocResult : int32_t { kOk = 0, kOutOfMemory = -1, kBadSize = -2 };

// Replaces the buffer by a new one of `size` zero bytes. After a failure the pointer is null.
AllocResult AllocBuffer(void*& buffer, int64_t size);

// Frees the buffer, if there is one, and leaves the pointer null.
void FreeBuffer(void*& buffer);

}  // namespace kx9::driver
