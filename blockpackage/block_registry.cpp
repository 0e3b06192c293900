#include "blockpackage/block_registry.h"

#include <algorithm>
#include <vector>

namespace kx9::blocks {
namespace {

struct UsageLimit {
  CardPart part;
  int blocks;
};

constexpr UsageLimit kUsageLimits[] = {
    {CardPart::kAnalogInput, 1}, {CardPart::kAnalogOutput, 1}, {CardPart::kDigital, 6},
    {CardPart::kCounters, 1},    {CardPart::kPwm, 1},
};

std::vector<std::unique_ptr<CBlock>> blockRegistry;

// Counted when asked, so the count follows every dialog and every deletion.
int CountUsage(int card, CardPart part) {
  return std::ranges::count_if(blockRegistry, [&](const auto& block) {
    return block->GetCard() == card && block->GetCardPart() == part;
  });
}

}  // namespace

CBlock* RegisterBlock(std::unique_ptr<CBlock> block) {
  return block ? blockRegistry.emplace_back(std::move(block)).get() : nullptr;
}

CBlock* FindBlock(const void* address) {
  const auto entry = std::ranges::find(blockRegistry, address, &std::unique_ptr<CBlock>::get);
  return entry == blockRegistry.end() ? nullptr : entry->get();
}

void DeleteBlock(const void* address) {
  std::erase_if(blockRegistry, [&](const auto& block) { return block.get() == address; });
}

bool IsOverused(int card) {
  return std::ranges::any_of(kUsageLimits, [&](const UsageLimit& limit) {
    return CountUsage(card, limit.part) > limit.blocks;
  });
}

}  // namespace kx9::blocks
