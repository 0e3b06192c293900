// The online computations that FLTCALC designs: filters, PID controllers and FFT windows.
#pragma once

#include <optional>

#include "blockpackage/card/card_dll_records.h"
#include "common/block_records/input_signal.h"

namespace kx9::blocks {

struct ConverterChannel {
  int number;
  bool onSecondConverter = false;
};

// Both add an entry to the open online list. After a failure, which the user is told of, they
// answer kNoOnlineId.
OnlineId DesignOnlineFilter(const InputSignalDefinition& record, int channel, double rate);
OnlineId SetupOnlineControl(const InputSignalDefinition& record, int channel);

// Nothing when the FFT is not active, or has a size that the card does not know.
std::optional<int> FftPoints(const InputSignalDefinition& record);

// When its window cannot be designed, the channel silently stays without an FFT.
void SetupOnlineFft(const InputSignalDefinition& record, int channel, ConverterChannel source,
                    int points);

}  // namespace kx9::blocks
