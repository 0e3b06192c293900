// Keeps a module from opening any file, and notes what it tried to open.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "sim/windows/import_patch.h"
#include "sim/windows/sole.h"

namespace kx9::sim {

class FileRefusal : public Sole<FileRefusal> {
 public:
  // The module's calls of CreateFileA fail as if access were denied, while this lives.
  explicit FileRefusal(HMODULE module);

  std::vector<std::string> triedPaths;

 private:
  static HANDLE WINAPI OnCreateFile(const char* path, DWORD access, DWORD sharing,
                                    SECURITY_ATTRIBUTES* security, DWORD disposition, DWORD flags,
                                    HANDLE pattern);

  ImportPatch createFile_;
};

}  // namespace kx9::sim
