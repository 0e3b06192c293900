/*
 * Builds the output block's starting record: all 32 generators get 10 V at 100 Hz, and members not
 * named here start at zero.
 */
#include "common/block_records/output_signal.h"

namespace kx9 {

OutputSignalDefinition DefaultOutputSignal() {
  OutputSignalDefinition record{.frequency = 1000.0f};
  for (SignalGeneratorEntry& generator : record.generators) {
    generator = {.amplitude = 10.0f, .frequency = 100.0f};
  }
  for (int channel = 0; channel < kModulationChannels; ++channel) {
    record.reservedFrequencies[channel] = 1000.0f;
  }
  return record;
}

}  // namespace kx9
