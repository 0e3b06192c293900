// Handing a group's input values to DIAdem, in the way that the group's mode asks for.
#pragma once

#include "kx9series/host/groups.h"

namespace kx9::driver {

// One fresh value of every channel.
void TransferSingleValues(const InputGroup& group);

// The next scan of a measurement that has been collected in the group's buffer.
void TransferBufferedScan(const InputGroup& group);

// The scans that wait on the cards, as one block. Allocates nothing.
void TransferBlock(const InputGroup& group);

// A group is handed over whole, whatever error is pending: a scan cut short would move the read
// position of a buffered group by less than a scan, and leave its later channels stale.
inline void TransferInputValues(const InputGroup& group) {
  if (group.mode == GroupMode::kSingleValues) TransferSingleValues(group);
  if (group.mode == GroupMode::kBuffered) TransferBufferedScan(group);
  if (group.mode == GroupMode::kBlocks) TransferBlock(group);
}

}  // namespace kx9::driver
