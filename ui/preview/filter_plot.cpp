#include "ui/preview/filter_plot.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <string_view>
#include <vector>

#include "common/rounding.h"
#include "common/text.h"
#include "ui/preview/filter_response.h"

namespace kx9::ui {
namespace {

constexpr double kLinearMaximum = 2.0;
constexpr double kDbMaximum = 150.0;

// A curve has a point for each hertz. No card samples fast enough to need more than these; a
// mistyped rate gets wider steps instead of keeping the host busy for hours.
constexpr int kMostPoints = 500'000;

// Far outside any canvas, yet within what Windows can draw.
constexpr double kFarthestPixel = 30'000;

LONG ToPixel(double coordinate) {
  return RoundToInt(std::clamp(coordinate, -kFarthestPixel, kFarthestPixel));
}

// The area inside the axes, which runs from 0 Hz to half the rate.
struct Plot {
  Plot(Canvas& target, int32_t rate)
      : canvas(target),
        size(target.Size()),
        left(size.cx / 20),
        right(size.cx - left),
        top(size.cy / 10),
        bottom(size.cy - top),
        highestFrequency(RoundToInt(rate / 2.0)) {}

  bool HasFrequencies() const { return highestFrequency > 0; }
  double PixelsPerHertz() const { return double(size.cx - size.cx / 10) / highestFrequency; }
  double PixelsPer(double maximum) const { return maximum == 0 ? 0 : (bottom - top) / maximum; }
  int FrequencyStep() const { return (highestFrequency - 1) / kMostPoints + 1; }

  Canvas& canvas;
  SIZE size;
  LONG left;
  LONG right;
  LONG top;
  LONG bottom;
  int highestFrequency;
};

// Grows by one point at a time, from left to right.
class Curve {
 public:
  // The value 0 lies on the line `origin`; `pixelsPerUnit` counts downwards.
  Curve(const Plot& plot, Pen pen, LONG origin, double pixelsPerUnit)
      : plot_(plot), pen_(pen), origin_(origin), pixelsPerUnit_(pixelsPerUnit) {}

  void PlotSegment(double value) {
    const double y = origin_ + pixelsPerUnit_ * value;
    if (std::isfinite(y)) {
      const double reach = double(plot_.size.cx) / plot_.highestFrequency * plot_.FrequencyStep();
      const POINT to = {plot_.left + ToPixel(x_ + reach), ToPixel(y)};
      if (previousY_) AddLine({plot_.left + ToPixel(x_), *previousY_}, to);
      previousY_ = to.y;
    } else {
      previousY_.reset();
    }
    x_ += plot_.PixelsPerHertz() * plot_.FrequencyStep();
  }

  void Draw() const { plot_.canvas.Lines(lineEnds_, pen_); }

 private:
  // Most steps of a dense curve stay on their pixel.
  void AddLine(POINT from, POINT to) {
    if (from.x != to.x || from.y != to.y) lineEnds_.insert(lineEnds_.end(), {from, to});
  }

  const Plot& plot_;
  Pen pen_;
  LONG origin_;
  double pixelsPerUnit_;
  double x_ = 0;
  std::optional<LONG> previousY_;
  std::vector<POINT> lineEnds_;
};

Curve MagnitudeCurve(const Plot& plot, LineStyle style, bool inDecibels) {
  return {
      plot, {kRed, style}, plot.bottom, -plot.PixelsPer(inDecibels ? kDbMaximum : kLinearMaximum)};
}

double OnScale(double magnitude, bool inDecibels) {
  return inDecibels ? -20 * std::log10(magnitude) : magnitude;
}

void DrawCalculatingNotice(Canvas& canvas) {
  constexpr std::string_view kNotice = "Filter wird berechnet";
  const SIZE size = canvas.Size();
  const SIZE text = canvas.TextSize(kNotice);
  canvas.Clear();
  canvas.Text({size.cx / 2 - text.cx / 2, size.cy / 2 - text.cy / 2}, kNotice);
}

void DrawPreviewAxes(const Plot& plot, int32_t order) {
  const POINT origin = {plot.left - 1, plot.bottom};
  plot.canvas.Clear();
  plot.canvas.Line(origin, {plot.right + 1, plot.bottom}, {});
  plot.canvas.Line(origin, {origin.x, plot.top}, {});
  plot.canvas.Text({plot.size.cx / 30, plot.size.cy / 30}, Concat("n=", order));
}

// A line across the plot, so many pixels above the frequency axis.
void DrawLevel(const Plot& plot, double height, const Pen& pen, std::string_view label = "") {
  if (!std::isfinite(height)) return;
  const LONG y = plot.bottom - ToPixel(height);
  plot.canvas.Line({plot.left, y}, {plot.right, y}, pen);
  plot.canvas.Text({plot.left - 10, y - 7}, label);
}

// The two corners of a transition lie close together, so their labels point away from each other.
void DrawCorners(const Plot& plot, const DesignRecord& design, COLORREF colour, bool labelled) {
  if (!plot.HasFrequencies()) return;
  const bool isBand = design.response >= FilterResponse::kBandPass;
  const int32_t corners[] = {RoundToInt(design.corner1), RoundToInt(design.corner2),
                             RoundToInt(design.corner3), RoundToInt(design.corner4)};
  for (int index = 0; index < std::ssize(corners); ++index) {
    if (index >= 2 && (!isBand || corners[index] <= 0)) continue;
    const LONG x = plot.left + ToPixel(plot.PixelsPerHertz() * corners[index]);
    plot.canvas.Line({x, plot.bottom}, {x, plot.top}, {colour});
    if (!labelled) continue;
    const std::string label = std::to_string(corners[index]);
    plot.canvas.Text({index % 2 == 0 ? x - plot.canvas.TextSize(label).cx : x, plot.bottom + 2},
                     label);
  }
}

void DrawLinearGrid(const Plot& plot, const DesignRecord& design) {
  const double unit = plot.PixelsPer(kLinearMaximum);
  DrawLevel(plot, unit, {kGrey}, "1");
  DrawCorners(plot, design, kGrey, true);
  DrawLevel(plot, DbToAmplitude(design.stopBandAttenuation) * unit, {kGrey, LineStyle::kDotted});
  DrawLevel(plot, DbToAmplitude(design.passBandAttenuation) * unit, {kGrey, LineStyle::kDashed});
}

void DrawDbGrid(const Plot& plot, const DesignRecord& design) {
  constexpr int kMidScale = kDbMaximum / 2;
  const double unit = plot.PixelsPer(kDbMaximum);
  DrawLevel(plot, kMidScale * unit, {kSilver}, std::to_string(kMidScale));
  DrawCorners(plot, design, kSilver, false);
  DrawLevel(plot, design.stopBandAttenuation * unit, {kPurple, LineStyle::kDotted});
  DrawLevel(plot, design.passBandAttenuation * unit, {kGrey, LineStyle::kDotted});
}

// As many of the coefficients as the order calls for, and as there are.
std::span<const double> Leading(std::span<const double> coefficients, int64_t count) {
  return coefficients.first(std::clamp<int64_t>(count, 0, coefficients.size()));
}

void DrawFirCurves(const Plot& plot, const FilterPreview& preview) {
  constexpr double kPi = std::numbers::pi;
  const auto taps = Leading(preview.coefficients, int64_t{preview.design.order} + 1);
  Curve phase(plot, {kGrey, LineStyle::kDashDotDot}, plot.bottom, -plot.PixelsPer(2 * kPi));
  Curve magnitude = MagnitudeCurve(plot, LineStyle::kDashDotDot, preview.inDecibels);
  for (int frequency = 0; frequency <= plot.highestFrequency; frequency += plot.FrequencyStep()) {
    const Complex response = FirResponse(taps, preview.rate, frequency);
    phase.PlotSegment(FirPhase(response) + kPi);
    magnitude.PlotSegment(OnScale(FirMagnitude(response), preview.inDecibels));
  }
  phase.Draw();
  magnitude.Draw();
}

void DrawIirCurves(const Plot& plot, const FilterPreview& preview) {
  const auto sections =
      Leading(preview.coefficients, (int64_t{preview.design.order} + 1) / 2 * kSectionSize);
  // The delay looks one hertz ahead, and the phase means nothing right at half the rate.
  const int delayEnd = RoundToInt(preview.rate / 2.0 - 2);
  double lowestDelay = 0;
  for (int frequency = 1; frequency < delayEnd; frequency += plot.FrequencyStep()) {
    lowestDelay = std::min(lowestDelay, CascadeGroupDelay(sections, preview.rate, frequency));
  }

  Curve magnitude = MagnitudeCurve(plot, LineStyle::kSolid, preview.inDecibels);
  Curve delay(plot, {kGrey}, plot.top, plot.PixelsPer(-lowestDelay));
  for (int frequency = 1; frequency <= plot.highestFrequency; frequency += plot.FrequencyStep()) {
    magnitude.PlotSegment(
        OnScale(CascadeMagnitude(sections, preview.rate, frequency), preview.inDecibels));
    if (frequency < delayEnd) {
      delay.PlotSegment(CascadeGroupDelay(sections, preview.rate, frequency) - lowestDelay);
    }
  }
  delay.Draw();
  magnitude.Draw();
}

}  // namespace

void DrawFilterPreview(Canvas& canvas, const FilterPreview& preview) {
  const Plot plot(canvas, preview.rate);
  DrawCalculatingNotice(canvas);
  DrawPreviewAxes(plot, preview.design.order);
  (preview.inDecibels ? DrawDbGrid : DrawLinearGrid)(plot, preview.design);
  if (!plot.HasFrequencies()) return;
  if (preview.kind == DesignKind::kFir) DrawFirCurves(plot, preview);
  if (preview.kind == DesignKind::kIir) DrawIirCurves(plot, preview);
}

}  // namespace kx9::ui
