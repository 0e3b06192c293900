// FIR filters by the window method.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "sim/fltcalc/dll/designs.h"
#include "sim/fltcalc/dll/tolerance_scheme.h"

namespace kx9::sim {
namespace {

using std::numbers::pi;

// The window's height at x, which runs from -1 to +1 over the taps.
double WindowAt(FilterWindow window, double beta, double x) {
  switch (window) {
    case FilterWindow::kRectangle: return 1;
    case FilterWindow::kHanning: return 0.5 + 0.5 * std::cos(pi * x);
    case FilterWindow::kHamming: return 0.54 + 0.46 * std::cos(pi * x);
    case FilterWindow::kBlackman:
      return 0.42 + 0.5 * std::cos(pi * x) + 0.08 * std::cos(2 * pi * x);
    case FilterWindow::kKaiser:
      return std::cyl_bessel_i(0, std::abs(beta) * std::sqrt(1 - x * x)) /
             std::cyl_bessel_i(0, std::abs(beta));
    case FilterWindow::kBartlett: return 1 - std::abs(x);
    default: throw Refusal{DesignResult::kWindowUnavailable};
  }
}

std::vector<double> Window(const DesignRecord& record, double beta) {
  std::vector<double> taps;
  for (int i = 0; i <= record.order; ++i) {
    taps.push_back(WindowAt(record.window, beta, 2.0 * i / record.order - 1));
  }
  return taps;
}

double KaiserBeta(double decibel) {
  if (decibel > 50) return 0.1102 * (decibel - 8.7);
  if (decibel > 21) return 0.5842 * std::pow(decibel - 21, 0.4) + 0.07886 * (decibel - 21);
  return 0;
}

// The order that a window needs, times the width of the transition.
double TransitionFactor(FilterWindow window, double stopDecibel) {
  switch (window) {
    case FilterWindow::kRectangle: return 0.9;
    case FilterWindow::kHamming: return 3.3;
    case FilterWindow::kBlackman: return 5.5;
    case FilterWindow::kKaiser: return std::max(0.9, (stopDecibel - 7.95) / 14.36);
    default: return 3.1;
  }
}

// The impulse response of the ideal filter, t samples from its centre.
double IdealResponse(const ToleranceScheme& scheme, double t) {
  const auto lowPass = [t](double cutOff) {
    return t == 0 ? 2 * cutOff : std::sin(2 * pi * cutOff * t) / (pi * t);
  };
  const double all = lowPass(0.5);
  const double belowFirst = lowPass((scheme.edges[0] + scheme.edges[1]) / 2);
  if (!scheme.IsBand()) {
    return scheme.response == FilterResponse::kLowPass ? belowFirst : all - belowFirst;
  }
  const double band = lowPass((scheme.edges[2] + scheme.edges[3]) / 2) - belowFirst;
  return scheme.response == FilterResponse::kBandPass ? band : all - band;
}

}  // namespace

double EstimateFirOrder(const DesignRecord& record) {
  const ToleranceScheme scheme(record);
  double width = scheme.edges[1] - scheme.edges[0];
  if (scheme.IsBand()) width = std::min(width, scheme.edges[3] - scheme.edges[2]);
  // Only an even order can pass half the sampling rate.
  return 2 * std::ceil(TransitionFactor(record.window, scheme.stopDecibel) / width / 2);
}

std::vector<double> DesignFir(const DesignRecord& record) {
  if (record.method == DesignMethod::kFirWindowOnly) return Window(record, record.windowParameter);
  if (record.method != DesignMethod::kFirWindow) throw Refusal{DesignResult::kMethodUnavailable};

  const ToleranceScheme scheme(record);
  std::vector<double> taps = Window(record, KaiserBeta(scheme.stopDecibel));
  for (int i = 0; i <= record.order; ++i) taps[i] *= IdealResponse(scheme, i - record.order / 2.0);
  return taps;
}

}  // namespace kx9::sim
