// The course of a simulation run, as far as it is the same for all blocks.
#pragma once

#include <windows.h>

#include <cstdint>

#include "blockpackage/block.h"

namespace kx9::blocks {

// Forgets what the last run has asked of the cards.
void BeginRun();

// Opens the block's card and sets the block up. False when the card is over-used, which the block
// is set up in spite of, and when there is no KX9DLL.
bool PrepareBlock(CBlock& block);

// Configures the measurement of every card that carries a prepared block.
void StartCards();

enum class StepResult : int32_t { kFailed = 0, kDone = 1, kConnectorNotLinked = 2 };

// A block that has to wait for its neighbours is done too. `block` may be null.
StepResult SimulateStep(HWND blockWindow, CBlock* block, HGLOBAL connectorBlock);

}  // namespace kx9::blocks
