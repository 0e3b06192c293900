/*
 * Both replacements note the path and then fail with access denied, each with the failure value of
 * its own function, and neither passes the call on to Windows.
 */
#include "sim/windows/file_refusal.h"

namespace kx9::sim {

FileRefusal::FileRefusal(HMODULE module)
    : createFile_("kernel32.dll", "CreateFileA", &OnCreateFile, module),
      createDirectory_("kernel32.dll", "CreateDirectoryA", &OnCreateDirectory, module) {}

HANDLE WINAPI FileRefusal::OnCreateFile(const char* path, DWORD, DWORD, SECURITY_ATTRIBUTES*, DWORD,
                                        DWORD, HANDLE) {
  Instance().triedPaths.emplace_back(path);
  // Set after the path is stored, since storing it may allocate and so disturb the last error.
  SetLastError(ERROR_ACCESS_DENIED);
  return INVALID_HANDLE_VALUE;
}

BOOL WINAPI FileRefusal::OnCreateDirectory(const char* path, SECURITY_ATTRIBUTES*) {
  Instance().triedPaths.emplace_back(path);
  SetLastError(ERROR_ACCESS_DENIED);
  return FALSE;
}

}  // namespace kx9::sim
