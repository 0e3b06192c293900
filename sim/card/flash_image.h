// The information block in a card's flash memory.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "sim/card/card_model.h"
#include "sim/card/command.h"

namespace kx9::sim {

struct FlashImage {
  static constexpr Word kAddress = 0xD01000;

  explicit FlashImage(const CardModel& model);

  // Numbers are big-endian; a text is padded with NULs, and needs none when it fills its field.
  void PutNumber(size_t offset, size_t size, uint32_t value);
  void PutText(size_t offset, size_t size, std::string_view text);

  // What the DSP reads at these addresses. Only the low byte of a word is wired to the flash.
  Words Read(Word address, Word count) const;

  std::array<uint8_t, 7174> bytes{};
};

}  // namespace kx9::sim
