// The value files of a DIAdem data set: records of fixed size, with one column for each channel.
#pragma once

#include <optional>
#include <string>

#include "kx9series/signals/dat_header.h"
#include "kx9series/signals/waveforms.h"

namespace kx9::driver {

// All values of a channel, taken as volts. The ending of the file's name tells floating-point
// values from integers; those are masked, so they have no sign, and then scaled.
// Nothing when the file does not hold what the header promises.
std::optional<Waveform> DatChannelRead(const std::string& path, const TDATItem& channel);

}  // namespace kx9::driver
