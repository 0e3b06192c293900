// Handing a group's input values to DIAdem, in the way that the group's mode asks for.
#pragma once

#include "kx9series/host/errors.h"
#include "kx9series/host/groups.h"

namespace kx9::driver {

// One fresh value of every channel.
void TransferSingleValues(const InputGroup& group);

// The next scan of a measurement that has been collected in the group's buffer.
void TransferBufferedScan(const InputGroup& group);

// The scans that wait on the cards, as one block. Allocates nothing.
void TransferBlock(const InputGroup& group);

// A group is handed over whole or not at all: an error left pending by an earlier call keeps it
// back, whereas one that arises on the way does not cut it short.
inline void TransferInputValues(const InputGroup& group) {
  if (!NoErrorPending()) return;
  if (group.mode == GroupMode::kSingleValues) TransferSingleValues(group);
  if (group.mode == GroupMode::kBuffered) TransferBufferedScan(group);
  if (group.mode == GroupMode::kBlocks) TransferBlock(group);
}

}  // namespace kx9::driver
