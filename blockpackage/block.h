// A block in the host's diagram, as the exports see it.
#pragma once

#include <windows.h>

#include <cstdint>
#include <string_view>

#include "blockpackage/host/connectors.h"

namespace kx9::blocks {

enum class BlockClass { kInput = 1, kOutput = 2 };

class CBlock {
 public:
  CBlock() = default;
  CBlock(const CBlock&) = delete;
  CBlock& operator=(const CBlock&) = delete;
  virtual ~CBlock() = default;

  virtual BlockClass GetBlockClass() const = 0;
  // An InputSignalKind or an OutputSignalKind, by the class; a file may hold any other number.
  virtual int32_t GetKind() const = 0;
  // Always 0 to 3.
  virtual int GetCard() const = 0;
  // A card that blocks cannot address becomes card 0.
  virtual void SetCard(int32_t card) = 0;
  // In the host's notation: the inputs, ";" and the outputs, each name followed by ",".
  virtual std::string_view GetConnectors() const = 0;

  virtual void SetDefaults() = 0;
  // Runs the block's dialog.
  virtual void Configure() = 0;
  virtual bool SaveTo(HFILE file) const = 0;
  // An image of another block type, or one that is cut short, leaves the parameters as they are.
  virtual void LoadFrom(HFILE file) = 0;

  // A run. The card is open when `Setup` is called, and `Stop` closes it.
  virtual void Setup() = 0;
  virtual void Start() = 0;
  virtual void Step(ConnectorBlock& connectors) = 0;
  // The cards cannot pause: they go on measuring into their buffers.
  virtual void PauseBlock() {}
  virtual void Stop() = 0;

 protected:
  bool loaded_ = false;  // The parameters come from a whole image in the host's file.
};

}  // namespace kx9::blocks
