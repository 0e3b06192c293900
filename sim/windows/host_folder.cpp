/*
 * Builds a folder tree for this process below the temporary path and has GetModuleFileNameA report
 * a program in it. The constructor clears and creates the tree, and the file methods turn their
 * names into full paths with `Path`. The destructor removes the parent folder, and with it
 * whatever was written through "..\".
 */
#include "sim/windows/host_folder.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "common/short_string.h"
#include "common/text.h"
#include "common/win32/file.h"
#include "sim/windows/allocation_counter.h"

namespace kx9::sim {
namespace {

std::string TemporaryFolder() {
  // GetTempPathA ends its answer with a backslash, so process 1234 gets "kx9-1234\" directly below
  // the temporary folder.
  char folder[MAX_PATH + 1] = {};
  GetTempPathA(sizeof folder, folder);
  return Concat(folder, "kx9-", GetCurrentProcessId(), "\\");
}

// A file that is still open stays behind, which is no reason to fail.
void RemoveFolder(const std::string& path) {
  std::error_code ignored;
  std::filesystem::remove_all(path, ignored);
}

std::string ReadBytes(const std::string& path) {
  const std::ifstream file(path, std::ios::binary);
  if (!file) throw std::runtime_error("cannot read " + path);
  std::ostringstream content;
  content << file.rdbuf();
  return std::move(content).str();
}

}  // namespace

HostFolder::HostFolder()
    : parent_(TemporaryFolder()),
      getModuleFileName_("kernel32.dll", "GetModuleFileNameA", &OnGetModuleFileName) {
  // A process with our number may have crashed and left its folder.
  RemoveFolder(parent_);
  CreateFoldersOf(Path());
}

HostFolder::~HostFolder() { RemoveFolder(parent_); }

std::string HostFolder::Path(std::string_view name) const {
  return Concat(parent_, "Host\\", name);
}

std::string HostFolder::Write(std::string_view name, std::string_view content) const {
  const std::string path = Path(name);
  CreateFoldersOf(path);
  std::ofstream file(path, std::ios::binary);
  // The flush makes a failed write show here; otherwise the last bytes would go out in the
  // destructor, which reports nothing. A file that could not be opened fails here too.
  if (!(file << content << std::flush)) throw std::runtime_error("cannot write " + path);
  return path;
}

std::string HostFolder::Copy(const std::string& sourcePath, std::string_view name) const {
  return Write(name, ReadBytes(sourcePath));
}

std::string HostFolder::Read(std::string_view name) const { return ReadBytes(Path(name)); }

void HostFolder::Remove(std::string_view name) const { DeleteFileA(Path(name).c_str()); }

DWORD WINAPI HostFolder::OnGetModuleFileName(HMODULE module, char* path, DWORD size) {
  const HostFolder& folder = Instance();
  // Null and the program's own handle both stand for the program. Other modules get their true
  // path through `Original`, as a plain call would come back here.
  if (module != nullptr && module != GetModuleHandleA(nullptr)) {
    return folder.getModuleFileName_.Original<decltype(GetModuleFileNameA)>()(module, path, size);
  }
  const Uncounted ours;
  const std::string program = folder.Path("HOST.EXE");
  if (size > 0) SetFieldText({path, size}, program);
  // A path of 40 characters gives 40 for a buffer of 260, but 10 for a buffer of 10, which is how
  // Windows tells of a name that was cut.
  return std::min<DWORD>(program.size(), size);
}

}  // namespace kx9::sim
