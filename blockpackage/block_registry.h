// The blocks that exist, and how many of them a card can carry.
#pragma once

#include <memory>

#include "blockpackage/block.h"

namespace kx9::blocks {

// Keeps the block until `DeleteBlock` and answers its address; null when there is no block.
CBlock* RegisterBlock(std::unique_ptr<CBlock> block);

// Null for an address at which no block lives.
CBlock* FindBlock(const void* address);

void DeleteBlock(const void* address);

// True when more blocks want some part of the card than can share it.
bool IsOverused(int card);

}  // namespace kx9::blocks
