#include "common/win32/modules.h"

#include "common/short_string.h"

extern "C" IMAGE_DOS_HEADER __ImageBase;

namespace kx9 {
namespace {

constexpr DWORD kLongestModulePath = 256;

std::string ModulePath(HMODULE module) {
  char path[kLongestModulePath + 1] = {};
  GetModuleFileNameA(module, path, sizeof path);
  return std::string(FieldText(path).substr(0, kLongestModulePath));
}

std::string UpToLast(const std::string& path, const char* separators) {
  return path.substr(0, path.find_last_of(separators) + 1);
}

}  // namespace

HMODULE ThisModule() { return reinterpret_cast<HMODULE>(&__ImageBase); }

std::string ProgramName() {
  const std::string file = ModulePath(nullptr).substr(ProgramDirGet().size());
  return file.substr(0, file.rfind('.'));
}

std::string ProgramDirGet() { return UpToLast(ModulePath(nullptr), "\\/"); }

std::string GetModuleFolder(const std::string& name) {
  if (name.empty()) return UpToLast(ModulePath(nullptr), "\\");
  const std::string path = ModulePath(GetModuleHandleA(name.c_str()));
  return name.size() > path.size() ? "" : path.substr(0, path.size() - name.size());
}

}  // namespace kx9
