// One of DIAdem's libraries, loaded, with the host's functions behind its ordinals.
#pragma once

#include <string>
#include <string_view>

#include "sim/windows/loaded_dll.h"
#include "sim/windows/paths.h"

namespace kx9::sim {

class ServiceLibrary {
 public:
  explicit ServiceLibrary(std::string_view file) : dll_(BuiltPath(file)) {}

  template <typename Function>
  void Serve(int ordinal, Function* function) const {
    dll_.Export<void*>("services")[ordinal] = reinterpret_cast<void*>(function);
  }

 private:
  LoadedDll dll_;
};

// Stores a text and its NUL in a buffer of the driver, and uses all the room that was promised.
inline void FillTextBuffer(char* buffer, int32_t capacity, std::string text) {
  text.resize(capacity - 1);
  text.copy(buffer, capacity - 1);
  buffer[capacity - 1] = '\0';
}

}  // namespace kx9::sim
