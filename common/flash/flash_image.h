// The information block in a card's flash memory, and its decoding into the record.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "common/bits.h"
#include "common/flash/card_info_record.h"

namespace kx9 {

// The DSP sees the block as words, each with one byte in its low 8 bits.
inline constexpr DspWord kFlashInfoAddress = 0xD01000;
inline constexpr size_t kFlashInfoLength = 7174;

using FlashInfoImage = std::array<uint8_t, kFlashInfoLength>;

// From here on each DLL reads the image in its own way.
inline constexpr size_t kFlashTailOffset = 3584;

FlashInfoImage CompactFlashImage(std::span<const DspWord, kFlashInfoLength> words);

// Takes the fields of an image one after the other.
class FlashImageReader {
 public:
  FlashImageReader(const FlashInfoImage& image, size_t offset)
      : rest_(std::span(image).subspan(offset)) {}

  uint8_t GetByte() { return Take(1)[0]; }
  uint16_t GetBigEndian16();
  uint32_t GetBigEndian24();
  void GetBytes(std::span<uint8_t> bytes);

  // The text of a field of `length` characters, up to its first NUL.
  std::string_view GetFlashString(size_t length);

 private:
  std::span<const uint8_t> Take(size_t count);

  std::span<const uint8_t> rest_;
};

CardInfoHead DecodeFlashHead(const FlashInfoImage& image);
CardInfoRecord DecodeFlashInfo(const FlashInfoImage& image);

// One production run has the wrong model name in its flash.
void CorrectModelName(CardInfoHead& info);

}  // namespace kx9
