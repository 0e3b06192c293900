// The connectors of a block, through which data blocks travel along the host's diagram.
#pragma once

#include <windows.h>

#include <cstddef>
#include <cstdint>

namespace kx9::blocks {

inline constexpr int kConnectorsPerSide = 32;

struct [[gnu::packed]] ConnectorSide {
  HGLOBAL data[kConnectorsPerSide];  // The data block that waits there, or null.
  int32_t links[kConnectorsPerSide];

  bool IsLinked(int connector) const { return links[connector] >= 0; }
};

struct [[gnu::packed]] ConnectorBlock {
  ConnectorSide inputs;
  ConnectorSide outputs;
};
static_assert(offsetof(ConnectorBlock, outputs) == 256);
static_assert(sizeof(ConnectorBlock) == 512);

// True when data wait at every linked input and the last data have left every linked output.
bool InputsReady(const ConnectorBlock& connectors);

// True when every connector that the block's window shows is linked.
bool ConnectorsLinked(HWND blockWindow, const ConnectorBlock& connectors);

}  // namespace kx9::blocks
