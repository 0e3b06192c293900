// Whether a group suits a mode that measures in one piece, on one card.
#pragma once

#include "kx9series/host/groups.h"

namespace kx9::driver {

// Each reports what it objects to, and is true when no error is pending.

// For a measurement into our buffer.
bool CheckChannelGroup(const InputGroup& group);

// For a measurement to disk, for whose values DIAdem must also have room.
bool CheckChannelGroupMemory(const InputGroup& group);

}  // namespace kx9::driver
