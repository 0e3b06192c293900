// What FLTCALC, the outside library that designs filters and PID controllers, takes and answers.
#pragma once

#include <cstddef>
#include <cstdint>

namespace kx9 {

enum class DesignKind : int32_t { kFir = 0, kIir = 1, kPid = 2 };

constexpr bool IsFilter(DesignKind kind) {
  return kind == DesignKind::kFir || kind == DesignKind::kIir;
}

enum class FrequencyUnit : int32_t { kHertz = 0, kNormalised = 1 };

enum class AttenuationUnit : int32_t { kDecibel = 0, kRipple = 1 };

// FIR and IIR designs each number their methods from 0.
enum class DesignMethod : int32_t {
  kFirWindow = 0,
  kFirFft = 1,
  kFirRemez = 2,
  kFirWindowOnly = 3,  // No filter but the window itself, for an FFT.

  kIirButterworth = 0,
  kIirChebyshev1 = 1,
  kIirChebyshev2 = 2,
  kIirCauer = 3,
};

enum class FilterResponse : int32_t { kLowPass = 0, kHighPass = 1, kBandPass = 2, kBandStop = 3 };

enum class FilterWindow : int32_t {
  kRectangle = 0,
  kHanning = 1,
  kHamming = 2,
  kBlackman = 3,
  kKaiser = 4,
  kBartlett = 5,
  kDolphChebyshev = 6,
};

// Each caller words its own messages for these.
enum class DesignResult : int32_t {
  kSuccess = 0,
  kTypeUnavailable = 1,
  kMethodUnavailable = 2,
  kWindowUnavailable = 3,
  kOutOfMemory = 4,
  kInaccurate = 5,
  kToleranceNotMet = 6,
  kFftResolutionNoPowerOfTwo = 7,
  kInvalidPointer = 8,
  kGlobalTypeUnavailable = 9,
  kTooManyIterations = 10,
  kOrderTooHigh = 11,
  kAborted = 12,
  kBadFrequencies = 13,
  kBadAttenuations = 14,
  kUndefinedOrder = 15,
  kOrderBelowFftResolution = 16,
  kOutputRangeUnreachable = 17,
  kResetTimeZero = 18,
  kSamplingRateZero = 19,
};

struct [[gnu::packed]] DesignRecord {
  FrequencyUnit frequencyUnit;
  double samplingRate;
  double corner1;
  double corner2;
  double corner3;
  double corner4;  // 0 leaves it to the library.
  AttenuationUnit attenuationUnit;
  double passBandAttenuation;
  double stopBandAttenuation;
  int32_t order;
  double windowParameter;
  DesignMethod method;
  FilterResponse response;
  FilterWindow window;
  int32_t secondParameter;
};
static_assert(offsetof(DesignRecord, corner1) == 12);
static_assert(offsetof(DesignRecord, attenuationUnit) == 44);
static_assert(offsetof(DesignRecord, order) == 64);
static_assert(offsetof(DesignRecord, method) == 76);
static_assert(sizeof(DesignRecord) == 92);

inline constexpr int kPidTriples = 2;
inline constexpr int kPidParameters = 3;

struct [[gnu::packed]] PidDesignRecord {
  int32_t reserved0;
  int32_t controllerType;
  int32_t reserved8;
  int32_t reserved12;
  int32_t triples;
  double outputRange;
  double samplingRate;
  int32_t parameterCount;
  double* parameters;  // P, I and D.
  double resultValue;
  int32_t resultInteger;
};
static_assert(offsetof(PidDesignRecord, triples) == 16);
static_assert(offsetof(PidDesignRecord, parameters) == 40);
static_assert(sizeof(PidDesignRecord) == 56);

// An IIR filter is a cascade of second-order sections, each b0 b1 b2 a0 a1 a2.
inline constexpr int kSectionSize = 6;
inline constexpr int kSectionDenominator = 3;

constexpr int SectionCount(int order) { return (order + 1) / 2; }

}  // namespace kx9
