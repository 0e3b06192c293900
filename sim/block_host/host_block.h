// A block in the simulated host's diagram: its window, and what waits at its connectors.
#pragma once

#include <windows.h>

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "common/win32/global_memory.h"
#include "sim/block_host/data_block.h"

namespace kx9::sim {

enum BlockType : int32_t { kInputBlock = 5000, kOutputBlock = 5001 };

struct Connectors {
  std::array<HGLOBAL, 32> inputData;
  std::array<int32_t, 32> inputLinks;
  std::array<HGLOBAL, 32> outputData;
  std::array<int32_t, 32> outputLinks;
};

class HostBlock {
 public:
  HostBlock(BlockType type, intptr_t handle, HWND diagram);
  ~HostBlock();
  HostBlock(const HostBlock&) = delete;
  HostBlock& operator=(const HostBlock&) = delete;

  BlockType Type() const { return type_; }
  intptr_t Handle() const { return handle_; }
  HWND Window() const { return window_; }
  HGLOBAL ConnectorsHandle() const { return memory_.get(); }
  Connectors& GetConnectors() const { return *static_cast<Connectors*>(memory_.get()); }

  // Shows the connectors of a text such as "E1,;A1,", and links exactly those.
  void ShowConnectors(std::string_view text);

  // Puts a data block at the first input.
  void Give(const DataBlock& data);

  // Takes away the data block at an output, if there is one.
  std::optional<DataBlock> Take(int output = 0);

  // Moves what waits at the first output to the other block's input, if that is free.
  void ForwardTo(HostBlock& next);

 private:
  BlockType type_;
  intptr_t handle_;
  HWND window_;
  UniqueGlobalBlock memory_;
};

}  // namespace kx9::sim
