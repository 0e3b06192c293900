// Keeps a module from opening any file or making any folder, and notes what it tried.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "sim/windows/import_patch.h"
#include "sim/windows/sole.h"

namespace kx9::sim {

class FileRefusal : public Sole<FileRefusal> {
 public:
  // The module's calls of CreateFileA and CreateDirectoryA fail as if access were denied, while
  // this lives.
  explicit FileRefusal(HMODULE module);

  // Files and folders alike.
  std::vector<std::string> triedPaths;

 private:
  static HANDLE WINAPI OnCreateFile(const char* path, DWORD access, DWORD sharing,
                                    SECURITY_ATTRIBUTES* security, DWORD disposition, DWORD flags,
                                    HANDLE pattern);
  static BOOL WINAPI OnCreateDirectory(const char* path, SECURITY_ATTRIBUTES* security);

  ImportPatch createFile_;
  ImportPatch createDirectory_;
};

}  // namespace kx9::sim
