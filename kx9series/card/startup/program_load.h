// Loading a kernel program into a DSP that runs the boot program.
#pragma once

#include <cstdint>
#include <string>

namespace kx9::driver {

// All three answer the number of program words, 0 for an empty file, or `kCardFailure`.

// Shows the start-up window meanwhile, with the caption as its status.
int32_t DspProgramLoad(const std::string& caption, int card, const std::string& path);

// Looks for the file in the folder, then in its parent.
int32_t DspProgramFileLoad(int card, const std::string& folder, const std::string& fileName);

// Also hands the kernel the card's memory map and model table.
int32_t CardProgramLoad(int card, const std::string& folder, const std::string& fileName);

// Loads the kernel that the card's information record asks for, from the host program's folder.
bool LoadCardKernel(int card);

}  // namespace kx9::driver
