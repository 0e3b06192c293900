// A block in the host's diagram, as the exports see it.
#pragma once

#include <windows.h>

#include <optional>
#include <string_view>

#include "blockpackage/host/connectors.h"

namespace kx9::blocks {

// The parts of a card that its blocks have to share.
enum class CardPart { kAnalogInput, kAnalogOutput, kDigital, kCounters, kPwm };

class CBlock {
 public:
  CBlock() = default;
  CBlock(const CBlock&) = delete;
  CBlock& operator=(const CBlock&) = delete;
  virtual ~CBlock() = default;

  // Always 0 to 3.
  virtual int GetCard() const = 0;
  // Nothing for a signal kind that we do not know.
  virtual std::optional<CardPart> GetCardPart() const = 0;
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
  virtual void Stop() = 0;
};

}  // namespace kx9::blocks
