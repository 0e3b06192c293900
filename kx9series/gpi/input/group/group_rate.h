// The sampling rate of a group: checked against each card, set, and told to DIAdem.
#pragma once

#include "kx9series/gpi/input/group/channel_loader.h"
#include "kx9series/gpi/input/group/mode_rules.h"
#include "kx9series/host/groups.h"

namespace kx9::driver {

// For a group whose channels have all been loaded.
void SetGroupRate(const InputGroup& group, const ModeRules& rules, const GroupLoad& load);

}  // namespace kx9::driver
