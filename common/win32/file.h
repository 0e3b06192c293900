// Files, and the handle that holds one open.
#pragma once

#include <windows.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace kx9 {

struct HandleCloser {
  void operator()(HANDLE handle) const { CloseHandle(handle); }
};

// Empty when there is no file; never holds INVALID_HANDLE_VALUE.
using UniqueHandle = std::unique_ptr<void, HandleCloser>;

// False for a name that, put behind a folder, could lead out of it. The names that a data set or a
// stored configuration gives must not choose among all of the user's files.
bool StaysInFolder(std::string_view name);

// True when the last step of the path is a name that Windows gives to a device in every folder,
// such as "NUL" or "com1.I32".
bool NamesDevice(std::string_view path);

// True when any step of the path does, as in "COM1\x": making that folder would reach the device.
bool PassesDevice(std::string_view path);

// False for a folder.
bool FileExists(const std::string& path);

// Creates the folders on the way to the file that do not exist yet, up to one that names a device.
void CreateFoldersOf(const std::string& path);

// Neither of the two takes a device: a device's name is refused before anything is opened.
UniqueHandle OpenFileForReading(const std::string& path);

// An existing file is emptied.
UniqueHandle CreateFileForWriting(const std::string& path);

std::optional<uint64_t> FileSize(HANDLE file);

// Both are false unless every byte was moved.
bool ReadExactly(HANDLE file, std::span<std::byte> bytes);
bool WriteExactly(HANDLE file, std::span<const std::byte> bytes);

// The bytes of a file; nothing when it cannot be read or is too large to be one of our text files.
std::optional<std::string> ReadWholeFile(const std::string& path);

}  // namespace kx9
