// The frequency response of a designed filter. Frequencies and rates are in hertz.
#pragma once

#include <complex>
#include <span>

namespace kx9::ui {

using Complex = std::complex<double>;

// In radians per sample.
double FrequencyToOmega(double rate, double frequency);

double DbToAmplitude(double attenuation);

Complex FirResponse(std::span<const double> taps, double rate, double frequency);
double FirMagnitude(Complex response);
// Folded into -pi/2 to pi/2.
double FirPhase(Complex response);

// A cascade is a row of second-order sections, each b0 b1 b2 a0 a1 a2.

// Never exactly 0, so that it has a logarithm.
double CascadeMagnitude(std::span<const double> sections, double rate, double frequency);

// The slope of the phase over the next hertz, which is the delay in samples with a minus sign.
// Where the folded phase jumps upwards, the answer is the last one that was valid.
double CascadeGroupDelay(std::span<const double> sections, double rate, double frequency);

}  // namespace kx9::ui
