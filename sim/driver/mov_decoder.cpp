#include "sim/driver/mov_decoder.h"

#include <cstring>

#include "common/bits.h"

namespace kx9::sim {
namespace {

enum Opcode : uint8_t {
  kStore = 0x89,
  kLoad = 0x8B,
  kLoadEax = 0xA1,
  kStoreEax = 0xA3,
  kStoreConstant = 0xC7,
};

// The byte after the opcode; a scale-index-base byte has its base in the same place.
constexpr BitField kMode{.shift = 6, .width = 2};
constexpr BitField kRegister{.shift = 3, .width = 3};
constexpr BitField kBase{.shift = 0, .width = 3};

enum Mode { kNoDisplacement, kByteDisplacement, kLongDisplacement };
constexpr int kIndexByteFollows = 4;
constexpr int kNoBase = 5;

constexpr int kLong = 4;

int OperandLength(const uint8_t* operand) {
  const int length = kBase.Of(operand[0]) == kIndexByteFollows ? 2 : 1;
  switch (kMode.Of(operand[0])) {
    case kByteDisplacement: return length + 1;
    case kLongDisplacement: return length + kLong;
    default: return kBase.Of(operand[length - 1]) == kNoBase ? length + kLong : length;
  }
}

}  // namespace

std::optional<Mov> DecodeMov(const uint8_t* code) {
  const uint8_t* operand = code + 1;
  switch (code[0]) {
    case kLoadEax: return Mov{Mov::Kind::kLoad, 1 + kLong};
    case kStoreEax: return Mov{Mov::Kind::kStore, 1 + kLong};
    case kLoad: return Mov{Mov::Kind::kLoad, 1 + OperandLength(operand), kRegister.Of(*operand)};
    case kStore: return Mov{Mov::Kind::kStore, 1 + OperandLength(operand), kRegister.Of(*operand)};
    case kStoreConstant: {
      Mov mov{Mov::Kind::kStoreConstant, 1 + OperandLength(operand) + kLong};
      std::memcpy(&mov.constant, code + mov.length - kLong, kLong);
      return mov;
    }
    default: return std::nullopt;
  }
}

}  // namespace kx9::sim
