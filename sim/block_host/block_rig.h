// The block package amid all that surrounds it, with a script in place of the dialogs.
#pragma once

#include <initializer_list>

#include "sim/block_host/block_host.h"
#include "sim/kx9_defs/scripted_dialogs.h"
#include "sim/kx9dll/kx9dll.h"
#include "sim/windows/system.h"

namespace kx9::sim {

// The record of a new block, with a kind and channels chosen.
InputSignalDefinition InputSignal(InputSignalKind kind, std::initializer_list<int> channels);
OutputSignalDefinition OutputSignal(OutputSignalKind kind, std::initializer_list<int> channels);

// Single-ended analog inputs in the range of -10 V to +10 V.
InputSignalDefinition BipolarInputs(std::initializer_list<int> channels);

struct BlockRig {
  System system;
  Kx9Dll library{system.hostFolder};
  ScriptedDialogs dialogs;
  BlockHost host{system.hostFolder};

  // A new block whose dialog is left with this record.
  HostBlock& Place(const InputSignalDefinition& record);
  HostBlock& Place(const OutputSignalDefinition& record);
};

}  // namespace kx9::sim
