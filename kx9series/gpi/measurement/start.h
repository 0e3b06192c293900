// Starting a measurement on the cards of a group.
#pragma once

#include "kx9series/host/groups.h"
#include "kx9series/host/services.h"

namespace kx9::driver {

// For single values and interrupt-driven groups, where the cards have nothing to run by themselves.
void MeasureStartAllCards(const InputGroup& group);

// For groups whose values are fetched block by block.
void BlockModeMeasureStart(const InputGroup& group);

// Starts the output signals that wait on the group's cards.
void ClearBusyFlags(const InputGroup& group);

// The steps that every kind of start is made of, in their order.
void EnterStarting(int card);
void ApplyGroupTrigger(int card, HostGroup group);
void StartPendingOutput(int card);

}  // namespace kx9::driver
