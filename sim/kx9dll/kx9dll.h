// Puts the simulated KX9DLL into a host's folder, with four cards behind it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "sim/kx9dll/state.h"
#include "sim/windows/host_folder.h"
#include "sim/windows/published.h"

namespace kx9::sim {

// Every card starts as a "fennPCI/HS" without a kernel: 16 inputs and 4 outputs of 16 bits,
// 24 digital lines and 4 counters.
class Kx9Dll : public Kx9DllState {
 public:
  static constexpr char kFile[] = "AddInfo\\KX9DLL.DLL";

  explicit Kx9Dll(const HostFolder& folder);

  // The calls since the last time. With prefixes, only those that begin with one of them.
  std::vector<std::string> TakeCalls(const std::vector<std::string_view>& prefixes = {""});

 private:
  Published<Kx9DllState> published_{*this};
};

}  // namespace kx9::sim
