#include "common/device/device_settings.h"

#include "common/text.h"
#include "common/win32/registry.h"

namespace kx9 {
namespace {

constexpr int kLastPosition = 3;

}  // namespace

std::optional<int> FindCardPosition(int card) {
  const RegistryKey key;
  if (!key.IsOpen()) return std::nullopt;
  // A card that is listed twice has the later position.
  for (int position = kLastPosition; position >= 0; --position) {
    if (key.Integer(Concat("Sequence", position)) == card) return position;
  }
  return card;
}

bool IsDmaEnabled() { return RegistryKey().Integer("EnableDMA") == 1; }

}  // namespace kx9
