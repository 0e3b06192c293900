// Recognises the plain 32-bit moves with which a compiler reaches a register window.
#pragma once

#include <cstdint>
#include <optional>

namespace kx9::sim {

struct Mov {
  enum class Kind { kLoad, kStore, kStoreConstant };

  Kind kind;
  int length;           // Of the instruction, in bytes.
  int cpuRegister = 0;  // As the processor numbers them: eax, ecx, edx, ebx, esp, ebp, esi, edi.
  uint32_t constant = 0;

  bool operator==(const Mov&) const = default;
};

// Nothing for every other instruction. The address is not decoded, since the fault tells it.
std::optional<Mov> DecodeMov(const uint8_t* code);

}  // namespace kx9::sim
