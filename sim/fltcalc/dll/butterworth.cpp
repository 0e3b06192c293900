// Butterworth filters: an analog low-pass prototype, moved to the wanted band and made digital by
// the bilinear transform.
#include <algorithm>
#include <array>
#include <cmath>
#include <complex>
#include <numbers>

#include "sim/fltcalc/dll/designs.h"
#include "sim/fltcalc/dll/tolerance_scheme.h"

namespace kx9::sim {
namespace {

using std::numbers::pi;
using Complex = std::complex<double>;
using Polynomial = std::array<double, 3>;  // In powers of 1/z.

// The scheme in analog frequencies. A low- or high-pass is a band that starts at 0.
struct AnalogBand {
  explicit AnalogBand(const ToleranceScheme& scheme)
      : isBand(scheme.IsBand()),
        passesInside(scheme.response == FilterResponse::kLowPass ||
                     scheme.response == FilterResponse::kBandPass) {
    const auto edge = [&](int i) { return std::tan(pi * scheme.edges[i]); };
    const auto inner = isBand ? std::array{edge(1), edge(2)} : std::array{0.0, edge(0)};
    const auto outer = isBand ? std::array{edge(0), edge(3)} : std::array{0.0, edge(1)};
    const auto [low, high] = passesInside ? inner : outer;
    const auto [stopLow, stopHigh] = passesInside ? outer : inner;
    width = high - low;
    centre = std::sqrt(low * high);
    selectivity =
        isBand ? std::min(InPrototype(stopLow), InPrototype(stopHigh)) : InPrototype(stopHigh);
  }

  // The prototype's pass band ends at 1.
  double InPrototype(double frequency) const {
    const double distance = std::abs(frequency - centre * centre / frequency) / width;
    return passesInside ? distance : 1 / distance;
  }

  bool isBand;
  bool passesInside;
  double width;
  double centre;
  double selectivity;
};

double EpsilonSquared(double decibel) { return std::pow(10, decibel / 10) - 1; }

Complex Bilinear(Complex s) { return (1.0 + s) / (1.0 - s); }

Polynomial WithRoots(Complex first, Complex second) {
  return {1, -(first + second).real(), (first * second).real()};
}

Polynomial WithConjugateRoots(Complex root) { return WithRoots(root, std::conj(root)); }

double MagnitudeAt(const Polynomial& polynomial, Complex z) {
  return std::abs(polynomial[0] + polynomial[1] / z + polynomial[2] / (z * z));
}

// The denominators that one prototype pole and its conjugate turn into.
std::vector<Polynomial> Denominators(const AnalogBand& band, Complex pole, bool isReal) {
  const Complex scaled = band.passesInside ? band.width * pole : band.width / pole;
  if (!band.isBand) {
    return {isReal ? WithRoots(Bilinear(scaled), 0) : WithConjugateRoots(Bilinear(scaled))};
  }
  const Complex spread = std::sqrt(scaled * scaled - 4 * band.centre * band.centre);
  const Complex first = Bilinear((scaled + spread) / 2.0);
  const Complex second = Bilinear((scaled - spread) / 2.0);
  if (isReal) return {WithRoots(first, second)};
  return {WithConjugateRoots(first), WithConjugateRoots(second)};
}

Polynomial Numerator(const AnalogBand& band, bool isReal) {
  if (band.isBand) {
    return band.passesInside ? WithRoots(1, -1) : WithConjugateRoots(Bilinear({0, band.centre}));
  }
  const double zero = band.passesInside ? -1 : 1;
  return WithRoots(zero, isReal ? 0 : zero);
}

}  // namespace

double EstimateButterworthOrder(const DesignRecord& record) {
  const ToleranceScheme scheme(record);
  const double ratio = EpsilonSquared(scheme.stopDecibel) / EpsilonSquared(scheme.passDecibel);
  const double poles = std::ceil(std::log(ratio) / (2 * std::log(AnalogBand(scheme).selectivity)));
  return scheme.IsBand() ? 2 * poles : poles;
}

std::vector<double> DesignButterworth(const DesignRecord& record) {
  if (record.method != DesignMethod::kIirButterworth) {
    throw Refusal{DesignResult::kMethodUnavailable};
  }
  const ToleranceScheme scheme(record);
  if (scheme.IsBand() && record.order % 2 != 0) throw Refusal{DesignResult::kUndefinedOrder};

  const AnalogBand band(scheme);
  const int poles = band.isBand ? record.order / 2 : record.order;
  const double radius = std::pow(EpsilonSquared(scheme.passDecibel), -0.5 / poles);
  const Complex unityGainAt = band.passesInside ? Bilinear({0, band.centre}) : -1;

  std::vector<double> sections;
  for (int k = 0; 2 * k < poles; ++k) {
    const bool isReal = 2 * k + 1 == poles;
    const Complex pole = std::polar(radius, pi / 2 + pi * (2 * k + 1) / (2 * poles));
    const Polynomial b = Numerator(band, isReal);
    for (const Polynomial& a : Denominators(band, pole, isReal)) {
      const double gain = MagnitudeAt(a, unityGainAt) / MagnitudeAt(b, unityGainAt);
      sections.insert(sections.end(), {gain * b[0], gain * b[1], gain * b[2], a[0], a[1], a[2]});
    }
  }
  return sections;
}

}  // namespace kx9::sim
