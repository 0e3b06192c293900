// The set-ups of the modes in which the cards sample on their own clock. Each reserves what its
// mode needs, loads the group's channels onto their cards and sets the cards' rates.
#pragma once

#include "kx9series/host/groups.h"

namespace kx9::driver {

// Block by block.
void InputGroupSetupA(InputGroup& group);

// These two are for a group on one device: into our buffer, and to disk.
void InputGroupSetupB(InputGroup& group);
void InputGroupSetupC(InputGroup& group);

}  // namespace kx9::driver
