// Lines for the system debugger.
#pragma once

#include <windows.h>

#include <string>

namespace kx9 {

inline void TraceLine(const std::string& text) { OutputDebugStringA(text.c_str()); }

}  // namespace kx9
