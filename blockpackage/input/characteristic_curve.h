// The curve with which the card linearises a channel, read from a text file of voltages.
#pragma once

#include "blockpackage/card/card_dll_records.h"
#include "common/block_records/input_signal.h"

namespace kx9::blocks {

// Adds the curve to the open online list. After a failure, which the user is told of, it answers
// kNoOnlineId.
OnlineId LoadCharacteristicCurve(const InputSignalDefinition& record, int channel);

}  // namespace kx9::blocks
