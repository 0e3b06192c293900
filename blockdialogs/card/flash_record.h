// The card information record as the dialogs keep it.
#pragma once

#include <cstddef>
#include <cstdint>

#include "common/flash/flash_image.h"

namespace kx9::dialogs {

// The numbers in the names are offsets.
struct [[gnu::packed]] CardInfoRecord : CardInfoHead {
  uint8_t padding3626[2];
  uint32_t opaque3628[96];
  uint8_t padding4012[24];
  uint32_t opaque4036[16];
  uint8_t opaque4100[176];
  uint32_t opaque4276;
  uint32_t opaque4280[1024];
  uint8_t padding8376[4];
};
static_assert(sizeof(CardInfoRecord) == 8380);

// The model name comes without trailing blanks.
CardInfoRecord DecodeFlashRecord(const FlashInfoImage& image);

}  // namespace kx9::dialogs
