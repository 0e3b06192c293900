// DSP program files: records of a count line, an address line and word lines, all hexadecimal.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "common/bits.h"

namespace kx9::driver {

// The address line begins with the letter of one of these.
enum class MemorySpace : DspWord { kUnknown = 0, kP = 1, kX = 3, kY = 5, kE = 7 };

struct ProgramRecord {
  int32_t count = 0;
  MemorySpace space = MemorySpace::kUnknown;
  uint32_t address = 0;
  std::vector<DspWord> words;  // Fewer than `count` only in a record that is not sendable.

  // The others are read and skipped.
  bool IsSendable() const { return address > 0 && address < 0xFF000000; }
};

// Nothing when the text is broken.
std::optional<std::vector<ProgramRecord>> ParseProgramFile(std::string_view text);

}  // namespace kx9::driver
