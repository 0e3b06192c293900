#include "common/win32/registry.h"

#include "common/short_string.h"

namespace kx9 {

RegistryKey::RegistryKey(const std::string& path, WhenMissing whenMissing) {
  const LSTATUS status =
      whenMissing == WhenMissing::kCreate
          ? RegCreateKeyExA(HKEY_LOCAL_MACHINE, path.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE,
                            KEY_ALL_ACCESS, nullptr, &key_, nullptr)
          : RegOpenKeyExA(HKEY_LOCAL_MACHINE, path.c_str(), 0, KEY_ALL_ACCESS, &key_);
  if (status != ERROR_SUCCESS) key_ = nullptr;
}

RegistryKey::~RegistryKey() {
  if (IsOpen()) RegCloseKey(key_);
}

std::optional<int32_t> RegistryKey::Integer(const std::string& name) const {
  if (!IsOpen()) return std::nullopt;
  int32_t value = 0;
  DWORD type = REG_NONE;
  DWORD size = sizeof value;
  const LSTATUS status =
      RegQueryValueExA(key_, name.c_str(), nullptr, &type, reinterpret_cast<BYTE*>(&value), &size);
  if (status != ERROR_SUCCESS || type != REG_DWORD || size != sizeof value) return std::nullopt;
  return value;
}

std::optional<std::string> RegistryKey::Text(const std::string& name) const {
  if (!IsOpen()) return std::nullopt;
  DWORD type = REG_NONE;
  DWORD size = 0;
  if (RegQueryValueExA(key_, name.c_str(), nullptr, &type, nullptr, &size) != ERROR_SUCCESS ||
      (type != REG_SZ && type != REG_EXPAND_SZ)) {
    return std::nullopt;
  }
  std::string bytes(size, '\0');
  if (RegQueryValueExA(key_, name.c_str(), nullptr, nullptr, reinterpret_cast<BYTE*>(bytes.data()),
                       &size) != ERROR_SUCCESS) {
    return std::nullopt;
  }
  return std::string(FieldText(bytes));
}

}  // namespace kx9
