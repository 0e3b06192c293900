// The three exports of KX9_DEFS, which KX9Paket imports by their ordinals 1 to 3.
#pragma once

#include <cstdint>

#include "common/block_records/input_signal.h"
#include "common/block_records/output_signal.h"

extern "C" {

// Both edit the record in a modal dialog and answer 1. Cancel leaves the record as it was.
int32_t __stdcall ShowInput(kx9::InputSignalDefinition* record);
int32_t __stdcall ShowOutput(kx9::OutputSignalDefinition* record);

// Shows the card information window if the card opens. Answers 0.
int32_t __stdcall ShowInfo(int32_t card);
}
