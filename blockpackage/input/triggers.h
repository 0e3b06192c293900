// The start and stop triggers of the analog channels.
#pragma once

#include "blockpackage/card/card_dll_records.h"
#include "common/block_records/input_signal.h"

namespace kx9::blocks {

// Adds the channel's two triggers to its online list, and answers the first that is on.
OnlineId AddTriggerEntry(const InputSignalDefinition& record, int channel);

// Makes outputs of the lines that the channel's triggers set, and gives them their level at start.
void SetupTtlChannel(const InputSignalDefinition& record, int channel);

// Tells the card which of the triggers added so far start and stop the measurement.
void AddStartStopTrigger(const InputSignalDefinition& record);

}  // namespace kx9::blocks
