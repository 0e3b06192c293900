// The settings that an administrator keeps in the registry. We only ever read them.
#pragma once

#include <windows.h>

#include <cstdint>
#include <optional>
#include <string>

namespace kx9 {

inline constexpr char kSettingsKey[] = "Software\\Zintherau\\KX9PCI";

// A key below HKEY_LOCAL_MACHINE, opened with full access. One that cannot be opened has no
// values, and a value of the wrong type counts as missing.
class RegistryKey {
 public:
  enum class WhenMissing { kCreate, kFail };

  explicit RegistryKey(const std::string& path = kSettingsKey,
                       WhenMissing whenMissing = WhenMissing::kCreate);
  ~RegistryKey();
  RegistryKey(const RegistryKey&) = delete;
  RegistryKey& operator=(const RegistryKey&) = delete;

  bool IsOpen() const { return key_ != nullptr; }

  std::optional<int32_t> Integer(const std::string& name) const;
  std::optional<std::string> Text(const std::string& name) const;

 private:
  HKEY key_ = nullptr;
};

}  // namespace kx9
