#include "blockpackage/host/connectors.h"

namespace kx9::blocks {
namespace {

// The host shows each connector as a child of the block's window, numbered from these on.
constexpr int kFirstInputItem = 1000;
constexpr int kFirstOutputItem = 1100;

bool ShownAreLinked(HWND blockWindow, int firstItem, const ConnectorSide& side) {
  for (int connector = 0; connector < kConnectorsPerSide; ++connector) {
    if (GetDlgItem(blockWindow, firstItem + connector) == nullptr) break;
    if (!side.IsLinked(connector)) return false;
  }
  return true;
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
