#include "sim/kx9dll/kx9dll.h"

#include <algorithm>
#include <utility>

#include "sim/windows/paths.h"

namespace kx9::sim {

Kx9Dll::Kx9Dll(const HostFolder& folder) {
  folder.Copy(BuiltPath("KX9DLL.DLL"), kFile);
  for (LibraryCard& card : cards) {
    card.info.modelName.Assign("fennPCI/HS");
    card.info.analogInputs = {.count = 16, .width = kWidth16Bit};
    card.info.analogOutputs = {.count = 4, .width = kWidth16Bit};
    card.info.ttlLines.count = 24;
    card.info.counters.count = 4;
  }
}

std::vector<std::string> Kx9Dll::TakeCalls(const std::vector<std::string_view>& prefixes) {
  std::vector<std::string> taken = std::exchange(calls, {});
  std::erase_if(taken, [&](const std::string& call) {
    return std::ranges::none_of(prefixes, [&](auto prefix) { return call.starts_with(prefix); });
  });
  return taken;
}

}  // namespace kx9::sim
