// Resetting a DSP and giving it the boot program, which then takes the kernel.
#pragma once

#include <span>

#include "common/bits.h"

namespace kx9::driver {

// Resets the DSP and feeds its bootstrap: a word count, a load address, then the program.
bool DspBoot(int card, std::span<const DspWord> words);

bool BootProgramLoad(int card);

// Boots the card, configures its bus and refreshes its information record.
bool CardPrepare(int card);

}  // namespace kx9::driver
