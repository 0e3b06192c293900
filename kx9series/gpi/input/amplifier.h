// The programmable amplifier in front of the analog inputs, which firmware generations drive in
// different ways.
#pragma once

#include <cstdint>

#include "kx9series/gpi/input/input_channel.h"

namespace kx9::driver {

enum class Amplifier {
  kFixed,         // Always ±10 V.
  kBinaryGains,   // Gains of 1, 2, 4 and 8.
  kDecimalGains,  // Gains of 1, 10, 100 and 1,000.
  kRanges,        // The firmware switches ranges of 10 V to 1.25 V, bipolar or unipolar.
};

Amplifier AmplifierOfCard(int card);

// How the channel's settings set that amplifier.
AmplifierSetting AmplifierSettingOf(const InputChannel& channel);

// The volts from the lowest to the highest converter code.
double InputSpan(int card, const AmplifierSetting& setting);

// Trigger thresholds and controller limits are volts at the input; the DSP sees them amplified by
// this factor.
int32_t ChannelGainFactor(const InputChannel& channel);

}  // namespace kx9::driver
