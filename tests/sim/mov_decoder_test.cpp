// Decoding the instructions with which the product touches a register window.
#include "sim/driver/mov_decoder.h"

#include <gtest/gtest.h>

#include <vector>

namespace kx9::sim {
namespace {

using enum Mov::Kind;

// The expected Mov holds the kind, the length in bytes, the register's number and, for a constant,
// its value. In 8B 7D 14 the middle three bits of 7D are 111, so register 7, edi, is loaded by 3
// bytes.
TEST(MovDecoder, KnowsEveryFormOfAddress) {
  const struct {
    const char* instruction;
    std::vector<uint8_t> code;
    std::optional<Mov> expected;
  } cases[] = {
      {"mov eax, [ecx]", {0x8B, 0x01}, Mov{kLoad, 2, 0}},
      {"mov edi, [ebp+0x14]", {0x8B, 0x7D, 0x14}, Mov{kLoad, 3, 7}},
      {"mov edx, [ebx+0x100]", {0x8B, 0x93, 0, 1, 0, 0}, Mov{kLoad, 6, 2}},
      {"mov ecx, [0x100]", {0x8B, 0x0D, 0, 1, 0, 0}, Mov{kLoad, 6, 1}},
      {"mov eax, [0x100]", {0xA1, 0, 1, 0, 0}, Mov{kLoad, 5, 0}},
      {"mov [0x100], eax", {0xA3, 0, 1, 0, 0}, Mov{kStore, 5, 0}},
      {"mov [eax+edx*4], esi", {0x89, 0x34, 0x90}, Mov{kStore, 3, 6}},
      {"mov [ebp+edx+4], ebx", {0x89, 0x5C, 0x15, 4}, Mov{kStore, 4, 3}},
      {"mov [edx*4+0x100], ebx", {0x89, 0x1C, 0x95, 0, 1, 0, 0}, Mov{kStore, 7, 3}},
      {"mov [eax+0x18], 0x80D1",
       {0xC7, 0x40, 0x18, 0xD1, 0x80, 0, 0},
       Mov{kStoreConstant, 7, 0, 0x80D1}},
      {"mov ax, [ecx]", {0x66, 0x8B, 0x01}, std::nullopt},
      {"test [eax], ecx", {0x85, 0x08}, std::nullopt},
  };
  for (const auto& [instruction, code, expected] : cases) {
    // The decoder is given no length and has to find it from the bytes, so each row must hold a
    // whole instruction. A 16-bit move and an instruction other than mov give no result.
    EXPECT_EQ(DecodeMov(code.data()), expected) << instruction;
  }
}

}  // namespace
}  // namespace kx9::sim
