// A temporary folder in which the host program appears to be installed.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>

#include "sim/windows/import_patch.h"
#include "sim/windows/sole.h"

namespace kx9::sim {

// GetModuleFileNameA names "HOST.EXE" in this folder as the program. File names are relative to the
// folder; its parent ("..\") is temporary too.
class HostFolder : public Sole<HostFolder> {
 public:
  HostFolder();
  ~HostFolder();

  // Without a name, the folder with its trailing "\".
  std::string Path(std::string_view name = "") const;

  // Both create missing subfolders, and answer the file's path.
  std::string Write(std::string_view name, std::string_view content) const;
  std::string Copy(const std::string& sourcePath, std::string_view name) const;

  std::string Read(std::string_view name) const;
  void Remove(std::string_view name) const;

 private:
  static DWORD WINAPI OnGetModuleFileName(HMODULE module, char* path, DWORD size);

  std::string parent_;
  ImportPatch getModuleFileName_;
};

}  // namespace kx9::sim
