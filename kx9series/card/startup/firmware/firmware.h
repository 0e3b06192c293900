// The maker's firmware data. The two .inc files beside this one hold PLACEHOLDERS of the right
// form: a real card cannot be cold-started until they are replaced by the maker's words.
#pragma once

#include "common/bits.h"

namespace kx9::driver {

inline constexpr DspWord kBootProgramWords[] = {
#include "kx9series/card/startup/firmware/boot_program.inc"
};
static_assert(sizeof kBootProgramWords / sizeof(DspWord) == 262);

inline constexpr DspWord kModelTables[][1024] = {
#include "kx9series/card/startup/firmware/model_tables.inc"
};
static_assert(sizeof kModelTables / sizeof kModelTables[0] == 46);

}  // namespace kx9::driver
