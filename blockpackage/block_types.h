// The block types that the package offers, and what the host may ask about them.
#pragma once

#include <cstdint>
#include <memory>

#include "blockpackage/block.h"

namespace kx9::blocks {

enum class BlockTypeId : int32_t { kInput = 5000, kOutput = 5001 };

enum class InfoCode : int32_t {
  kTypeCount = 1,
  kLongName = 2,
  kShortName = 3,
  kConnectors = 4,
  // The host expects a fixed answer to these two; what it makes of them is its own affair.
  kFirstConstant = 5,
  kSecondConstant = 6,
  kIcon = 16,
};

inline constexpr intptr_t kNoInfo = -1;

// A block whose parameters are all zero; null for a type that is not ours.
std::unique_ptr<CBlock> CreateBlock(BlockTypeId id);

// A number, an icon or the address of a text. `block` may be null.
intptr_t DescribeBlockType(BlockTypeId id, InfoCode code, const CBlock* block);

}  // namespace kx9::blocks
