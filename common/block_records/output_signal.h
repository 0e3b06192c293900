// The parameter record of the output block "Datenausgabe".
#pragma once

#include <cstddef>
#include <cstdint>

#include "common/block_records/signal_definition.h"

namespace kx9 {

inline constexpr int kOutputSignalChannels = 32;

// The last three arrays of the record have room for the first channels only.
inline constexpr int kModulationChannels = 16;

enum class OutputSignalKind : int32_t { kAnalog, kDigital, kPwm, kGenerator };

enum class SignalFrequencyUnit : int32_t { kHertz, kKilohertz };

enum class SignalOutputRange : int32_t {
  kUnipolar,
  kBipolar,
  kFixedOnCard,  // What a run leaves in the record when the card's range cannot be switched.
};

enum class SignalWaveform : int32_t { kSine, kSquare, kTriangle, kSawtooth, kPulse, kNoise };

struct [[gnu::packed]] SignalGeneratorEntry {
  SignalWaveform waveform;
  float amplitude;  // Volts.
  float offset;     // Volts.
  float phase;      // Degrees.
  float frequency;  // Hz.
  std::byte reserved[4];
};
static_assert(sizeof(SignalGeneratorEntry) == 24);

struct [[gnu::packed]] OutputSignalDefinition {
  int32_t confirmed;  // The dialog was left with OK.
  int32_t card;
  OutputSignalKind kind;
  float frequency;  // The PWM base frequency.
  SignalFrequencyUnit frequencyUnit;
  int32_t selected[kOutputSignalChannels];
  SignalGeneratorEntry generators[kOutputSignalChannels];
  ConverterResolution daWidth;
  SignalOutputRange range;
  ClockMode clockMode;
  SignalEdge triggerEdge;
  std::byte reserved[1004];
  float reservedFrequencies[kModulationChannels];
  int32_t reservedWords[kModulationChannels];
  PwmModulation modulation[kModulationChannels];  // Only the dialog looks at it.
};
static_assert(offsetof(OutputSignalDefinition, generators) == 148);
static_assert(offsetof(OutputSignalDefinition, daWidth) == 916);
static_assert(offsetof(OutputSignalDefinition, reservedFrequencies) == 1936);
static_assert(offsetof(OutputSignalDefinition, modulation) == 2064);
static_assert(sizeof(OutputSignalDefinition) == 2128);

// The record of a block that has just been placed.
OutputSignalDefinition DefaultOutputSignal();

}  // namespace kx9
