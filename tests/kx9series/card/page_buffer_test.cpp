// The large buffers of a measurement in one piece.
#include "kx9series/card/page_buffer.h"

#include <windows.h>

#include <gmock/gmock.h>

namespace kx9::driver {
namespace {

// Asks about the page without touching it, so it also works for an address whose memory has been
// freed.
DWORD PageState(const void* address) {
  MEMORY_BASIC_INFORMATION page{};
  VirtualQuery(address, &page, sizeof page);
  return page.State;
}

TEST(PageBuffer, AFailedAllocationIsReportedAndStillFreesTheOldBuffer) {
  // The last size does not fit 32 bits. Cut down to them it would be 16 bytes, and the allocation
  // would wrongly succeed.
  for (const auto& [size, result] : {std::pair{int64_t{0}, AllocResult::kBadSize},
                                     {INT32_MAX, AllocResult::kOutOfMemory},
                                     {0x1'0000'0010, AllocResult::kOutOfMemory}}) {
    void* buffer = nullptr;
    ASSERT_EQ(AllocBuffer(buffer, 100'000), AllocResult::kOk);
    // Kept because the second AllocBuffer clears the pointer, though the old address is still
    // needed to ask for its page.
    const char* const lastByte = static_cast<char*>(buffer) + 99'999;
    EXPECT_EQ(PageState(lastByte), DWORD{MEM_COMMIT});

    EXPECT_EQ(AllocBuffer(buffer, size), result);
    EXPECT_EQ(buffer, nullptr);
    EXPECT_EQ(PageState(lastByte), DWORD{MEM_FREE});
  }
}

}  // namespace
}  // namespace kx9::driver
