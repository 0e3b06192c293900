// The two folders in which the driver finds its files. Both end in "\".
#pragma once

#include <string>

#include "common/win32/modules.h"

namespace kx9::driver {

// The host program's folder, with the kernel programs, caption files and the user's logo.
inline std::string HostFolder() {
  const std::string folder = GetModuleFolder("");
  return folder.empty() ? ProgramDirGet() : folder;
}

// Where the driver itself is installed.
inline std::string AddInfoFolder() { return HostFolder() + "AddInfo\\"; }

}  // namespace kx9::driver
