/*
 * Evaluates a filter's transfer function at one frequency at a time. The frequency becomes a unit
 * phasor, the coefficients become polynomials in it, and magnitude, phase or delay are read from
 * the complex result. A FIR filter is a single polynomial, while a cascade multiplies the
 * quotients of its sections. Group delay alone keeps state between calls, so its result can depend
 * on the calls before it.
 */
#include "ui/preview/filter_response.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <numeric>

#include "common/filter_design/design_records.h"

namespace kx9::ui {
namespace {

constexpr double kSmallestMagnitude = 1e-6;

// Outlives a curve: a new cascade starts with the previous one's value until a slope of zero or
// less replaces it.
double lastGroupDelay = 0.0;

// What one sample of delay does to a frequency.
Complex UnitPhasor(double rate, double frequency) {
  return std::polar(1.0, -FrequencyToOmega(rate, frequency));
}

// One sine and one cosine serve all the terms. The terms are summed in blocks that share the first
// powers of the phasor, so that a long filter costs little more than one multiplication a tap.
Complex EvalPolynomial(std::span<const double> coefficients, Complex phasor) {
  constexpr size_t kBlock = 16;
  std::array<Complex, kBlock + 1> powers = {1};
  for (size_t term = 0; term < std::min(kBlock, coefficients.size()); ++term) {
    powers[term + 1] = powers[term] * phasor;
  }
  Complex sum = 0;
  Complex blockPhasor = 1;
  while (!coefficients.empty()) {
    const auto block = coefficients.first(std::min(kBlock, coefficients.size()));
    sum +=
        blockPhasor * std::transform_reduce(block.begin(), block.end(), powers.begin(), Complex());
    // With 40 taps the blocks hold 16, 16 and 8, and tap 20 gets powers[4] times the 16th power
    // held here. Below 16 taps powers[kBlock] is still 0, which is harmless because the loop then
    // ends.
    blockPhasor *= powers[kBlock];
    coefficients = coefficients.subspan(block.size());
  }
  return sum;
}

Complex EvalTransferFunction(std::span<const double> numerator, std::span<const double> denominator,
                             Complex phasor) {
  return EvalPolynomial(numerator, phasor) / EvalPolynomial(denominator, phasor);
}

Complex CascadeResponse(std::span<const double> sections, double rate, double frequency) {
  const Complex phasor = UnitPhasor(rate, frequency);
  Complex response = 1;
  // An empty cascade gives 1, and an incomplete section at the end is ignored.
  for (; sections.size() >= kSectionSize; sections = sections.subspan(kSectionSize)) {
    const std::span<const double> section = sections.first(kSectionSize);
    response *= EvalTransferFunction(section.first(kSectionDenominator),
                                     section.subspan(kSectionDenominator), phasor);
  }
  return response;
}

// The quotient loses the quadrant: 1+i and -1-i both give pi/4.
double FoldedPhase(Complex response) { return std::atan(response.imag() / response.real()); }

}  // namespace

double FrequencyToOmega(double rate, double frequency) {
  return frequency / rate * 2 * std::numbers::pi;
}

// Attenuation counts as positive, so 40 gives 0.01.
double DbToAmplitude(double attenuation) { return std::pow(10.0, -attenuation / 20); }

Complex FirResponse(std::span<const double> taps, double rate, double frequency) {
  return EvalPolynomial(taps, UnitPhasor(rate, frequency));
}

double FirMagnitude(Complex response) { return std::abs(response); }

double FirPhase(Complex response) {
  return FoldedPhase(response.real() == 0 ? Complex(1, response.imag()) : response);
}

double CascadeMagnitude(std::span<const double> sections, double rate, double frequency) {
  const double magnitude = std::abs(CascadeResponse(sections, rate, frequency));
  // Replaces an exact 0 only; smaller magnitudes than the substitute pass unchanged.
  return magnitude == 0 ? kSmallestMagnitude : magnitude;
}

double CascadeGroupDelay(std::span<const double> sections, double rate, double frequency) {
  const Complex here = CascadeResponse(sections, rate, frequency);
  const Complex next = CascadeResponse(sections, rate, frequency + 1);
  const double phase = here.real() == 0 ? lastGroupDelay : FoldedPhase(here);
  const double change = next.real() == 0 ? lastGroupDelay : FoldedPhase(next) - phase;
  // A pure delay of one sample turns the phase by minus the step in omega, giving -1.
  const double slope =
      change / (FrequencyToOmega(rate, frequency + 1) - FrequencyToOmega(rate, frequency));
  // A NaN slope fails this test too and keeps the last value.
  if (slope <= 0) lastGroupDelay = slope;
  return lastGroupDelay;
}

}  // namespace kx9::ui
