// The preview of a long FIR filter, against taking a sine and a cosine for every term.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "bench/measure.h"
#include "ui/preview/filter_plot.h"
#include "ui/preview/filter_response.h"

namespace kx9::bench {
namespace {

// Draws the preview of a 500th-order low-pass and compares it with a reference that sums every tap
// at every frequency with its own sine and cosine. The reference serves twice: its time is what
// the preview must beat tenfold, and its responses are what FirResponse must match to within a
// pixel.
constexpr double kPi = std::numbers::pi;
constexpr int kOrder = 500;
constexpr int kRate = 100'000;
constexpr SIZE kGraphSize = {538, 258};
constexpr double kPlotHeight = 208;

// A low-pass at a tenth of the rate, under a Hamming window.
std::vector<double> LowPassTaps() {
  std::vector<double> taps;
  for (int tap = 0; tap <= kOrder; ++tap) {
    const double time = tap - kOrder / 2;
    // At the centre the quotient would be 0/0, so its limit, 0.2, stands in. Tap 250 is the
    // centre, and the time runs from -250 to 250.
    const double ideal = time == 0 ? 0.2 : std::sin(0.2 * kPi * time) / (kPi * time);
    taps.push_back(ideal * (0.54 - 0.46 * std::cos(2 * kPi * tap / kOrder)));
  }
  return taps;
}

std::vector<ui::Complex> TermByTerm(const std::vector<double>& taps) {
  // One response for each whole hertz from 0 to 50,000, both ends included, so the index is the
  // frequency. With 501 taps that makes some 25 million terms.
  std::vector<ui::Complex> responses(kRate / 2 + 1);
  for (size_t frequency = 0; frequency < responses.size(); ++frequency) {
    const double omega = 2 * kPi * frequency / kRate;
    for (size_t tap = 0; tap < taps.size(); ++tap) {
      responses[frequency] +=
          taps[tap] * ui::Complex(std::cos(tap * omega), -std::sin(tap * omega));
    }
  }
  return responses;
}

// The phase is folded, so its two ends are the same value.
double PixelsApart(ui::Complex left, ui::Complex right) {
  const double magnitude = ui::FirMagnitude(left) - ui::FirMagnitude(right);
  // The remainder lies between minus and plus half of pi, so two phases that are pi apart count as
  // equal.
  const double phase = std::remainder(ui::FirPhase(left) - ui::FirPhase(right), kPi);
  // A magnitude range of 2 and a phase range of 2 pi each fill the plot's height: magnitudes 0.01
  // apart are 208 * 0.01 / 2 = 1.04 pixels apart.
  return kPlotHeight * std::max(std::abs(magnitude) / 2, std::abs(phase) / (2 * kPi));
}

int Run() {
  const std::vector<double> taps = LowPassTaps();
  std::vector<ui::Complex> reference;
  // Two runs are enough for work this long; the preview gets five.
  const double slow = BestSeconds([&] { reference = TermByTerm(taps); }, 2);

  ui::Canvas canvas(kGraphSize);
  const ui::FilterPreview preview = {
      .kind = DesignKind::kFir, .rate = kRate, .design = {.order = kOrder}, .coefficients = taps};
  const double fast = BestSeconds([&] { ui::DrawFilterPreview(canvas, preview); }, 5);

  double distance = 0;
  for (size_t frequency = 0; frequency < reference.size(); ++frequency) {
    distance = std::max(distance,
                        PixelsApart(ui::FirResponse(taps, kRate, frequency), reference[frequency]));
  }

  Report report("Preview of a FIR filter of order 500 at 100 kHz");
  report.AtLeast("times faster, drawing included, than a sine and cosine for every term",
                 slow / fast, 10);
  report.AtMost("pixels between the two curves", distance, 1);
  return report.ExitCode();
}

}  // namespace
}  // namespace kx9::bench

int main() { return kx9::bench::Run(); }
