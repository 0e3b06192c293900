#include "blockpackage/block_registry.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "common/block_records/input_signal.h"
#include "common/block_records/output_signal.h"

namespace kx9::blocks {
namespace {

// The parts of a card that its blocks have to share.
enum class CardPart { kAnalogInput, kAnalogOutput, kDigital, kCounters, kPwm };

struct UsageLimit {
  CardPart part;
  int blocks;
};

constexpr UsageLimit kUsageLimits[] = {
    {CardPart::kAnalogInput, 1}, {CardPart::kAnalogOutput, 1}, {CardPart::kDigital, 6},
    {CardPart::kCounters, 1},    {CardPart::kPwm, 1},
};

// It grows with the diagram: a block that found no entry would escape the count.
std::vector<std::unique_ptr<CBlock>> blockRegistry;

std::optional<CardPart> PartFor(InputSignalKind kind) {
  if (IsAnalog(kind)) return CardPart::kAnalogInput;
  if (IsCounter(kind)) return CardPart::kCounters;
  if (kind == InputSignalKind::kDigital) return CardPart::kDigital;
  return std::nullopt;
}

std::optional<CardPart> PartFor(OutputSignalKind kind) {
  switch (kind) {
    case OutputSignalKind::kAnalog:
    case OutputSignalKind::kGenerator: return CardPart::kAnalogOutput;
    case OutputSignalKind::kDigital: return CardPart::kDigital;
    case OutputSignalKind::kPwm: return CardPart::kPwm;
  }
  return std::nullopt;
}

// Nothing for a signal kind that we do not know.
std::optional<CardPart> PartUsedBy(const CBlock& block) {
  return block.GetBlockClass() == BlockClass::kInput ? PartFor(InputSignalKind{block.GetKind()})
                                                     : PartFor(OutputSignalKind{block.GetKind()});
}

// Counted when asked, so the count follows every dialog and every deletion.
int CountUsage(int card, CardPart part) {
  return std::ranges::count_if(blockRegistry, [&](const auto& block) {
    return block->GetCard() == card && PartUsedBy(*block) == part;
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
