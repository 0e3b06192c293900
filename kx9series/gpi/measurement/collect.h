// Measurements that run from start to stop within one call.
#pragma once

#include <cstdint>
#include <string_view>

#include "kx9series/host/groups.h"

namespace kx9::driver {

// Into the group's buffer, and into the measured-data file. Both leave a running card alone.
void MeasureDataHandOver(const InputGroup& group);
void MeasureDataHandOverStore(const InputGroup& group);

// False for a `DiskDatName` that could lead out of DIAdem's data folder, or that names a device in
// any of its steps.
bool IsDataFileName(std::string_view diskDatName);

// How many of the values that the group has room for were really measured.
uint32_t CollectedValueCount(const InputGroup& group);

}  // namespace kx9::driver
