// The DSP samples counters on a clock of its own, beside the block acquisition.
#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "kx9series/card/functions/measure_groups.h"

namespace kx9::driver {

bool RealtimeRateSet(int card, int32_t rate);

// Adds a source. The descriptor's online function is not sent.
bool RealtimeFunctionAdd(int card, const GroupDescriptor& descriptor);

// The host forgets the sources, the counter modes and the scan layout even when the card does not
// answer.
bool RealtimeFunctionsClear(int card);

bool RealtimeStart(int card);
bool RealtimeStop(int card);

// Fetches exactly `scans` scans and answers the number of values in each. It fails when `values`
// has no room for them, and a failure leaves `values` as it was.
std::optional<int32_t> RealtimeValuesGet(int card, std::span<int32_t> values, int32_t scans);

}  // namespace kx9::driver
