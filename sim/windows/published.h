// Lets a simulated DLL find an object of the program that it is loaded into. Both take their memory
// from the same C library, so either may change the object's texts and lists.
#pragma once

#include <windows.h>

#include <cstdint>
#include <string>

namespace kx9::sim {

// `Object::kPublishedAs` names the environment variable that carries the address.
template <typename Object>
class Published {
 public:
  explicit Published(Object& object) {
    SetEnvironmentVariableA(Object::kPublishedAs,
                            std::to_string(reinterpret_cast<uintptr_t>(&object)).c_str());
  }
  ~Published() { SetEnvironmentVariableA(Object::kPublishedAs, nullptr); }
  Published(const Published&) = delete;
  Published& operator=(const Published&) = delete;

  // For the DLL, which must not outlive the object.
  static Object& Find() {
    static Object* const object = [] {
      char address[16] = {};
      GetEnvironmentVariableA(Object::kPublishedAs, address, sizeof address);
      return reinterpret_cast<Object*>(std::stoul(address));
    }();
    return *object;
  }
};

}  // namespace kx9::sim
