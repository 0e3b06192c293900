// Gives the process an empty HKEY_LOCAL_MACHINE of its own.
#pragma once

#include <windows.h>

#include <cstdint>
#include <string>

#include "sim/windows/sole.h"

namespace kx9::sim {

class PrivateRegistry : public Sole<PrivateRegistry> {
 public:
  // Where an administrator keeps the cards' settings.
  static constexpr char kCardsKey[] = "Software\\Zintherau\\KX9PCI";

  PrivateRegistry();
  ~PrivateRegistry();

  // Both create the key when it is missing.
  void SetInteger(const std::string& name, int32_t value, const std::string& key = kCardsKey);
  void SetText(const std::string& name, const std::string& text,
               const std::string& key = kCardsKey);

  void Remove(const std::string& name, const std::string& key = kCardsKey);

 private:
  std::string home_;  // Below HKEY_CURRENT_USER.
  HKEY root_ = nullptr;
};

}  // namespace kx9::sim
