#include "blockpackage/host/connectors.h"

namespace kx9::blocks {
namespace {

// The host shows each connector as a child of the block's window, numbered from these on.
constexpr int kFirstInputItem = 1000;
constexpr int kFirstOutputItem = 1100;

// The window shows its connectors up to the first item that is missing, so only the first unlinked
// one can be in the way. This runs in every step, and a window that does not show that connector
// is asked once.
bool ShownAreLinked(HWND blockWindow, int firstItem, const ConnectorSide& side) {
  int unlinked = 0;
  while (unlinked < kConnectorsPerSide && side.IsLinked(unlinked)) ++unlinked;
  if (unlinked == kConnectorsPerSide) return true;

  for (int connector = unlinked; connector >= 0; --connector) {
    if (GetDlgItem(blockWindow, firstItem + connector) == nullptr) return true;
  }
  return false;
}

}  // namespace

bool InputsReady(const ConnectorBlock& connectors) {
  const auto& [inputs, outputs] = connectors;
  for (int connector = 0; connector < kConnectorsPerSide; ++connector) {
    if (inputs.IsLinked(connector) && inputs.data[connector] == nullptr) return false;
    if (outputs.IsLinked(connector) && outputs.data[connector] != nullptr) return false;
  }
  return true;
}

bool ConnectorsLinked(HWND blockWindow, const ConnectorBlock& connectors) {
  return ShownAreLinked(blockWindow, kFirstInputItem, connectors.inputs) &&
         ShownAreLinked(blockWindow, kFirstOutputItem, connectors.outputs);
}

}  // namespace kx9::blocks
