/*
 * Builds the input block's starting record. The per-channel arrays are filled for all 64 channels,
 * selected or not, and what is not named here starts at zero.
 */
#include "common/block_records/input_signal.h"

namespace kx9 {

InputSignalDefinition DefaultInputSignal() {
  // The code 2048 gives 2048 * 20 / 4096 - 10 = 0 V, whereas a zeroed threshold would mean -10 V.
  constexpr SignalTriggerEntry kTrigger{.threshold1 = kZeroVoltThreshold,
                                        .threshold2 = kZeroVoltThreshold};

  InputSignalDefinition record{.counterResolution = 1, .fftPointsIndex = 2};
  for (int channel = 0; channel < kInputSignalChannels; ++channel) {
    record.channels[channel] = {.startTrigger = kTrigger, .stopTrigger = kTrigger};
    record.ffts[channel] = {.parameter = FftParameter::kHanning, .gainFactor = 1.0};
    record.fftStep[channel] = 1000;
    record.pwms[channel] = {
        .minimumVolts = -10.0, .maximumVolts = 10.0, .maximum = 100, .fixed = 1000};
    record.pids[channel] = {.proportional = 1.0, .gain = 1.0, .minimum = -10.0, .maximum = 10.0};
    record.windowBeta[channel] = 0.35;
  }
  return record;
}

}  // namespace kx9
