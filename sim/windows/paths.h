// Where the build has put things.
#pragma once

#include <string>
#include <string_view>

namespace kx9::sim {

// A file beside the running program, such as a simulated outside library.
std::string BuiltPath(std::string_view name);

// A file among what ships: ShippedPath("AddInfo\\KX9SERIES.DLL").
std::string ShippedPath(std::string_view name);

}  // namespace kx9::sim
