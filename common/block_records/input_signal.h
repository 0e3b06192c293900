// The parameter record of the input block "Datenerfassung".
#pragma once

#include <cstddef>
#include <cstdint>

#include "common/block_records/signal_definition.h"
#include "common/short_string.h"

namespace kx9 {

inline constexpr int kInputSignalChannels = 64;

enum class InputSignalKind : int32_t {
  kAnalogSingleEnded,
  kAnalogDifferential,
  kDigital,
  kPulseCounter,
  kFrequency,
  kPeriodCounter,
  kPulseWidthCounter,
  kUpDownCounter,
  kIncrementalEncoder,
};

constexpr bool IsAnalog(InputSignalKind kind) {
  return kind == InputSignalKind::kAnalogSingleEnded ||
         kind == InputSignalKind::kAnalogDifferential;
}

constexpr bool IsCounter(InputSignalKind kind) {
  return kind >= InputSignalKind::kPulseCounter && kind <= InputSignalKind::kIncrementalEncoder;
}

enum class SignalTriggerType : int32_t {
  kMaximum,
  kMinimum,
  kBelowThreshold,
  kAboveThreshold,
  kWindow,
  kBelowGradient,
  kAboveGradient,
  kGradientWindow,
};

enum class SignalTriggerTarget : int32_t { kAnalogInput, kAnalogOutput, kCounters };

inline constexpr int32_t kZeroVoltThreshold = 2048;

struct [[gnu::packed]] SignalTriggerEntry {
  int32_t on;
  int32_t threshold1;  // A 12-bit offset-binary code.
  int32_t threshold2;  // For the two window types.
  SignalTriggerType type;
  int32_t actsOnMeasurement;  // A start trigger starts it, a stop trigger stops it.
  SignalTriggerTarget target;
  int32_t setsOutput;
  int32_t line;   // The digital line that the trigger sets.
  int32_t level;  // 0 low, 1 high.
  int32_t setsLineAtStart;
  int32_t levelAtStart;
  int32_t enabledFromStart;
};
static_assert(sizeof(SignalTriggerEntry) == 48);

enum class SignalInputRange : int32_t { kUnipolar, kBipolar };

struct [[gnu::packed]] SignalChannelEntry {
  int32_t oversampling;  // 0 to 4: none, 2, 4, 8 or 16 times.
  SignalTriggerEntry startTrigger;
  SignalTriggerEntry stopTrigger;
  int32_t gain;  // 0 to 3: 1, 2, 4 or 8 times.
  SignalInputRange range;
};
static_assert(sizeof(SignalChannelEntry) == 108);

// The numbers are those of FLTCALC's design record.
struct [[gnu::packed]] SignalFilterEntry {
  int32_t filterClass;  // 0 FIR, 1 IIR.
  int32_t response;
  int32_t method;
  int32_t window;
  int32_t frequencyUnit;  // The dialog accepts only 0, Hz.
  double corner1;
  double corner2;
  double corner3;
  double corner4;
  int32_t attenuationUnit;  // The dialog accepts only 0, dB.
  int32_t attenuation1;
  int32_t attenuation2;
  int32_t order;
  int32_t reserved;
};
static_assert(offsetof(SignalFilterEntry, corner1) == 20);
static_assert(sizeof(SignalFilterEntry) == 72);

enum class FftSpectrum : int32_t { kMagnitude, kRms, kPower, kRealAndImaginary, kPhase };

// Either a plain gain or a window. The windows have FLTCALC's numbers.
enum class FftParameter : int32_t {
  kGain,
  kHanning,
  kHamming,
  kBlackman,
  kKaiser,
  kBartlett,
  kDolphChebyshev,
};

struct [[gnu::packed]] SignalFftEntry {
  FftSpectrum spectrum;
  FftParameter parameter;
  double gainFactor;
};
static_assert(sizeof(SignalFftEntry) == 16);

// The modulated quantity runs from `minimum` to `maximum` while the other stays at `fixed`: the
// pulse-pause ratio in percent and the frequency in Hz, or the other way round.
struct [[gnu::packed]] SignalPwmEntry {
  int32_t active;
  double minimumVolts;
  double maximumVolts;
  int32_t maximum;
  int32_t minimum;
  int32_t outputChannel;
  PwmModulation modulation;
  int32_t fixed;
};
static_assert(sizeof(SignalPwmEntry) == 40);

struct [[gnu::packed]] SignalCurveEntry {
  ShortString<255> fileName;
  int32_t points;
  int32_t on;
};
static_assert(sizeof(SignalCurveEntry) == 264);

struct [[gnu::packed]] TPidEntry {
  int32_t active;
  double proportional;
  double integral;
  double derivative;
  int32_t controllerType;  // 0 "PID Typ 1", 1 "PID Typ 2".
  double gain;             // Of the actual value.
  double setpoint;
  double minimum;
  double maximum;
  int32_t outputChannel;
};
static_assert(offsetof(TPidEntry, controllerType) == 28);
static_assert(sizeof(TPidEntry) == 68);

struct [[gnu::packed]] InputSignalDefinition {
  int32_t confirmed;  // The dialog was left with OK.
  int32_t card;
  InputSignalKind kind;
  int32_t selected[kInputSignalChannels];
  SignalChannelEntry channels[kInputSignalChannels];
  int32_t counterPreset;
  int32_t counterResolution;  // 0 to 3: 1, 10, 100 or 1000 Hz.
  SignalEdge counterEdge;
  int32_t triggerOn;
  int32_t retriggerable;
  ConverterResolution adWidth;
  int32_t continueTimeScale;  // Data blocks start at the running time instead of at 0.
  int32_t waitForStartTrigger;
  int32_t pretriggerOn;
  int32_t pretriggerCount;
  int32_t posttriggerOn;
  int32_t posttriggerCount;
  ClockMode clockMode;
  SignalEdge triggerEdge;

  // Incremental encoders.
  int32_t interpolation[kInputSignalChannels];  // 0 to 2: 1, 2 or 4 times.
  int32_t clearAtStart[kInputSignalChannels];
  int32_t evaluateResetPulse[kInputSignalChannels];
  SignalEdge resetPulseEdge[kInputSignalChannels];

  // Online computations.
  int32_t fftOn[kInputSignalChannels];
  int32_t filterOn[kInputSignalChannels];
  SignalFilterEntry filters[kInputSignalChannels];
  SignalFftEntry ffts[kInputSignalChannels];
  int32_t fftPointsIndex;  // 0 to 4: 256 to 4096 points.
  int32_t filtersActive;   // The master switch above `filterOn`.
  int32_t fftActive;       // The master switch above `fftOn`; gives the block a second output.
  int32_t fftStep[kInputSignalChannels];
  std::byte reserved[184];
  SignalPwmEntry pwms[kInputSignalChannels];
  SignalCurveEntry curves[kInputSignalChannels];
  TPidEntry pids[kInputSignalChannels];
  double windowBeta[kInputSignalChannels];  // Of the FFT's Kaiser window.
};
static_assert(offsetof(InputSignalDefinition, channels) == 268);
static_assert(offsetof(InputSignalDefinition, counterPreset) == 7180);
static_assert(offsetof(InputSignalDefinition, continueTimeScale) == 7204);
static_assert(offsetof(InputSignalDefinition, interpolation) == 7236);
static_assert(offsetof(InputSignalDefinition, fftOn) == 8260);
static_assert(offsetof(InputSignalDefinition, filters) == 8772);
static_assert(offsetof(InputSignalDefinition, ffts) == 13380);
static_assert(offsetof(InputSignalDefinition, fftActive) == 14412);
static_assert(offsetof(InputSignalDefinition, pwms) == 14856);
static_assert(offsetof(InputSignalDefinition, curves) == 17416);
static_assert(offsetof(InputSignalDefinition, pids) == 34312);
static_assert(offsetof(InputSignalDefinition, windowBeta) == 38664);
static_assert(sizeof(InputSignalDefinition) == 39176);

// The record of a block that has just been placed.
InputSignalDefinition DefaultInputSignal();

}  // namespace kx9
