/*
 * Creates a key for this process below HKEY_CURRENT_USER and lets HKEY_LOCAL_MACHINE stand for it.
 * The setters write through `root_`, so code that reads the same key below HKEY_LOCAL_MACHINE
 * finds the values.
 */
#include "sim/windows/private_registry.h"

#include <stdexcept>

#include "common/text.h"

namespace kx9::sim {
namespace {

void Check(LSTATUS status) {
  if (status != ERROR_SUCCESS) throw std::runtime_error(Concat("registry error ", status));
}

}  // namespace

PrivateRegistry::PrivateRegistry()
    : home_(Concat("Software\\KX9Simulation", GetCurrentProcessId())) {
  // A process with our number may have crashed and left its key.
  RegDeleteTreeA(HKEY_CURRENT_USER, home_.c_str());
  Check(RegCreateKeyA(HKEY_CURRENT_USER, home_.c_str(), &root_));
  Check(RegOverridePredefKey(HKEY_LOCAL_MACHINE, root_));
}

PrivateRegistry::~PrivateRegistry() {
  // Null gives HKEY_LOCAL_MACHINE its usual meaning back before the key behind it is closed and
  // deleted.
  RegOverridePredefKey(HKEY_LOCAL_MACHINE, nullptr);
  RegCloseKey(root_);
  RegDeleteTreeA(HKEY_CURRENT_USER, home_.c_str());
}

void PrivateRegistry::SetInteger(const std::string& name, int32_t value, const std::string& key) {
  Check(RegSetKeyValueA(root_, key.c_str(), name.c_str(), REG_DWORD, &value, sizeof value));
}

void PrivateRegistry::SetText(const std::string& name, const std::string& text,
                              const std::string& key) {
  // The size takes in the closing zero, as REG_SZ wants: "abc" is stored as 4 bytes.
  Check(RegSetKeyValueA(root_, key.c_str(), name.c_str(), REG_SZ, text.c_str(), text.size() + 1));
}

void PrivateRegistry::Remove(const std::string& name, const std::string& key) {
  // The result is ignored, so a value that does not exist may be removed too.
  RegDeleteKeyValueA(root_, key.c_str(), name.c_str());
}

}  // namespace kx9::sim
