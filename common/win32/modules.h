// Where the host program and the loaded modules are.
#pragma once

#include <windows.h>

#include <string>

namespace kx9 {

// The module that this code is linked into.
HMODULE ThisModule();

// The file name of the host program, without folder and extension.
std::string ProgramName();

// The folder of the host program, with its trailing "\" or "/".
std::string ProgramDirGet();

// The folder of a loaded module with its trailing "\"; the host program's for an empty name.
std::string GetModuleFolder(const std::string& name);

}  // namespace kx9
