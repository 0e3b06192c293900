// Bits and fields of register words, and the DSP's 24-bit word.
#pragma once

#include <cstdint>

namespace kx9 {

// A DSP word has 24 bits and travels in 32; what the card sends is sign-extended.
using DspWord = int32_t;

inline constexpr DspWord kDspWordMask = 0xFFFFFF;

constexpr DspWord SignExtend24(DspWord word) { return (word << 8) >> 8; }

// Bit numbers count modulo 32, so no number from outside makes a shift undefined.
constexpr int32_t Bit(int bit) { return 1 << (bit & 31); }

constexpr bool TestBit(uint32_t value, int bit) { return (value & Bit(bit)) != 0; }

constexpr int32_t WithBit(int32_t value, int bit, bool set) {
  return set ? value | Bit(bit) : value & ~Bit(bit);
}

struct BitField {
  int shift;
  int width;  // Below 32.

  constexpr int32_t Mask() const { return static_cast<int32_t>((1u << width) - 1) << (shift & 31); }
  constexpr int32_t Of(int32_t value) const {
    return static_cast<int32_t>(static_cast<uint32_t>(value & Mask()) >> (shift & 31));
  }
  constexpr int32_t With(int32_t value, int32_t field) const {
    return (value & ~Mask()) | ((field << (shift & 31)) & Mask());
  }
};

}  // namespace kx9
