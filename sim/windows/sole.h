// Windows calls carry no context, so what answers them exists once and can be found from anywhere.
#pragma once

#include <stdexcept>

namespace kx9::sim {

template <typename Derived>
class Sole {
 public:
  Sole(const Sole&) = delete;
  Sole& operator=(const Sole&) = delete;

  static Derived& Instance() { return static_cast<Derived&>(*instance_); }

 protected:
  Sole() {
    if (instance_ != nullptr) throw std::logic_error("this piece of the simulation exists already");
    instance_ = this;
  }
  ~Sole() { instance_ = nullptr; }

 private:
  static inline Sole* instance_ = nullptr;
};

}  // namespace kx9::sim
