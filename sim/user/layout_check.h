// Finding what a user would see as a fault in a form's layout.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

namespace kx9::sim {

// Goes by the windows as they are, and covers the pages that are not in front too.
std::vector<std::string> CheckLayout(HWND form);

}  // namespace kx9::sim
