// Puts the analog channels of an input block, with their online lists, on the card.
#pragma once

#include <span>
#include <vector>

#include "common/block_records/input_signal.h"

namespace kx9::blocks {

// Answers those of the selected channels that have joined a channel list.
std::vector<int> SetupAnalogInputs(const InputSignalDefinition& record,
                                   std::span<const int> selected);

}  // namespace kx9::blocks
