#include "common/win32/file.h"

#include <algorithm>
#include <utility>

#include "common/text.h"

namespace kx9 {
namespace {

// A wrongly chosen file must not use up the host's address space.
constexpr uint64_t kLargestWholeFile = 64 << 20;

constexpr std::string_view kDevices[] = {"CON", "PRN", "AUX", "NUL"};
// These are followed by a digit from 1 to 9.
constexpr std::string_view kNumberedDevices[] = {"COM", "LPT"};

UniqueHandle Open(const std::string& path, DWORD access, DWORD sharing, DWORD disposition) {
  // Opening a port or a printer may already act on it.
  if (NamesDevice(path)) return nullptr;
  const HANDLE file = CreateFileA(path.c_str(), access, sharing, nullptr, disposition,
                                  FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return nullptr;
  UniqueHandle handle(file);
  // A path may still reach a device in other ways, as "\\.\" does.
  return GetFileType(file) == FILE_TYPE_DISK ? std::move(handle) : nullptr;
}

}  // namespace

bool StaysInFolder(std::string_view name) {
  std::string path = Concat('\\', name, '\\');
  std::ranges::replace(path, '/', '\\');
  // Windows may drop the blanks at the end of a step, so ".. " can lead upwards too.
  std::erase(path, ' ');
  return name.empty() ||
         !(path.starts_with("\\\\") || Contains(path, ":") || Contains(path, "\\..\\"));
}

// Windows drops the extension, a colon and the blanks before them.
bool NamesDevice(std::string_view path) {
  std::string_view name = path.substr(path.find_last_of("\\/") + 1);
  if (name.size() >= 2 && name[1] == ':') name.remove_prefix(2);
  name = name.substr(0, name.find_first_of(".:"));
  while (name.ends_with(' ')) name.remove_suffix(1);
  const bool numbered = name.size() == 4 && name[3] >= '1' && name[3] <= '9';
  const std::string_view stem = numbered ? name.substr(0, 3) : name;
  const auto is = [&](std::string_view device) { return EqualsIgnoringCase(stem, device); };
  return numbered ? std::ranges::any_of(kNumberedDevices, is) : std::ranges::any_of(kDevices, is);
}

bool PassesDevice(std::string_view path) {
  while (true) {
    const size_t end = path.find_first_of("\\/");
    if (NamesDevice(path.substr(0, end))) return true;
    if (end == std::string_view::npos) return false;
    path.remove_prefix(end + 1);
  }
}

bool FileExists(const std::string& path) {
  const DWORD attributes = GetFileAttributesA(path.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

void CreateFoldersOf(const std::string& path) {
  for (size_t end = path.find('\\'); end != std::string::npos; end = path.find('\\', end + 1)) {
    const std::string folder = path.substr(0, end);
    // Windows would take the folder's name for the device.
    if (NamesDevice(folder)) return;
    CreateDirectoryA(folder.c_str(), nullptr);
  }
}

UniqueHandle OpenFileForReading(const std::string& path) {
  return Open(path, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, OPEN_EXISTING);
}

UniqueHandle CreateFileForWriting(const std::string& path) {
  return Open(path, GENERIC_WRITE, FILE_SHARE_READ, CREATE_ALWAYS);
}

std::optional<uint64_t> FileSize(HANDLE file) {
  LARGE_INTEGER size;
  if (!GetFileSizeEx(file, &size)) return std::nullopt;
  return size.QuadPart;
}

bool ReadExactly(HANDLE file, std::span<std::byte> bytes) {
  DWORD count = 0;
  return ReadFile(file, bytes.data(), bytes.size(), &count, nullptr) && count == bytes.size();
}

bool WriteExactly(HANDLE file, std::span<const std::byte> bytes) {
  DWORD count = 0;
  return WriteFile(file, bytes.data(), bytes.size(), &count, nullptr) && count == bytes.size();
}

std::optional<std::string> ReadWholeFile(const std::string& path) {
  const UniqueHandle file = OpenFileForReading(path);
  if (!file) return std::nullopt;
  const std::optional<uint64_t> size = FileSize(file.get());
  if (!size || *size > kLargestWholeFile) return std::nullopt;

  std::string content(static_cast<size_t>(*size), '\0');
  if (!ReadExactly(file.get(), std::as_writable_bytes(std::span(content)))) return std::nullopt;
  return content;
}

}  // namespace kx9
