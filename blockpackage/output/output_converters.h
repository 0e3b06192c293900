// The width and the range of a card's D/A converters.
#pragma once

#include "common/block_records/output_signal.h"

namespace kx9::blocks {

// Notes in the record when the card's range cannot be switched.
void SetupOutputConverters(OutputSignalDefinition& record);

}  // namespace kx9::blocks
