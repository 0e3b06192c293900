// A filter's response, its plot and the window that shows it.
#include <gmock/gmock.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <vector>

#include "sim/user/user.h"
#include "ui/preview/filter_response.h"
#include "ui/preview/preview_window.h"

namespace kx9::ui {
namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kNoNumber = std::numeric_limits<double>::quiet_NaN();

// The mean of two samples: magnitude cos(omega / 2), phase -omega / 2.
const std::vector<double> kMeanTaps = {0.5, 0.5};
const std::vector<double> kMeanSection = {0.5, 0.5, 0, 1, 0, 0};

// On this canvas the plot runs from x = 50 to 950 and from y = 20 down to 180, so that a magnitude
// of 1 is 80 pixels high.
Canvas Drawn(const FilterPreview& preview) {
  Canvas canvas({1000, 200});
  DrawFilterPreview(canvas, preview);
  return canvas;
}

int Count(const Canvas& canvas, const RECT& area, COLORREF colour) {
  int count = 0;
  for (LONG x = area.left; x <= area.right; ++x) {
    for (LONG y = area.top; y <= area.bottom; ++y) count += canvas.Pixel({x, y}) == colour;
  }
  return count;
}

bool Near(const Canvas& canvas, POINT point, COLORREF colour) {
  return Count(canvas, {point.x - 1, point.y - 1, point.x + 1, point.y + 1}, colour) > 0;
}

TEST(FilterResponse, OfAFirFilter) {
  const Complex quarter = FirResponse(kMeanTaps, 1000, 250);
  EXPECT_NEAR(FirMagnitude(quarter), std::sqrt(0.5), 1e-12);
  EXPECT_NEAR(FirPhase(quarter), -kPi / 4, 1e-12);
  EXPECT_NEAR(FirPhase(FirResponse(std::vector{1.0, 2.0}, 1000, 250)), std::atan(-2), 1e-12);
  EXPECT_DOUBLE_EQ(FirPhase({0, 1}), kPi / 4);

  // A pure delay of 50 samples turns 2 Hz by a tenth of a circle.
  std::vector<double> delay(50);
  delay.push_back(1);
  EXPECT_NEAR(FirPhase(FirResponse(delay, 1000, 2)), -kPi / 5, 1e-12);
}

TEST(FilterResponse, OfACascade) {
  // The mean, then y = x + y' / 2, which doubles a constant.
  const std::vector<double> sections = {0.5, 0.5, 0, 1, 0, 0, 1, 0, 0, 1, -0.5, 0};
  EXPECT_NEAR(CascadeMagnitude(sections, 1000, 0), 2, 1e-12);
  EXPECT_NEAR(CascadeMagnitude(sections, 1000, 250), std::sqrt(0.5 / 1.25), 1e-12);
  EXPECT_EQ(CascadeMagnitude(std::vector<double>{0, 0, 0, 1, 0, 0}, 1000, 10), 1e-6);
}

TEST(FilterResponse, TheGroupDelayKeepsItsLastValueAcrossAJumpOfThePhase) {
  // The folded phase of two samples of delay jumps at an eighth of the rate.
  const std::vector<double> twoSamples = {0, 0, 1, 1, 0, 0};
  EXPECT_NEAR(CascadeGroupDelay(twoSamples, 1000, 50), -2, 1e-9);
  EXPECT_NEAR(CascadeGroupDelay(kMeanSection, 1000, 50), -0.5, 1e-9);
  EXPECT_NEAR(CascadeGroupDelay(twoSamples, 1000, 124.5), -0.5, 1e-9);
}

TEST(FilterPlot, PutsCurvesAndTolerancesWhereTheyBelong) {
  FilterPreview preview = {.kind = DesignKind::kFir,
                           .rate = 1800,
                           .design = {.corner1 = 100,
                                      .corner2 = 200,
                                      .corner3 = 700,
                                      .passBandAttenuation = 6,
                                      .stopBandAttenuation = 20,
                                      .order = 1},
                           .coefficients = kMeanTaps};
  // At 600 Hz: magnitude 0.5, phase -pi / 3.
  const Canvas fir = Drawn(preview);
  EXPECT_TRUE(Near(fir, {650, 140}, kRed));
  EXPECT_TRUE(Near(fir, {650, 127}, kGrey));
  EXPECT_EQ(fir.Pixel({49, 60}), kBlack);
  EXPECT_EQ(fir.Pixel({900, 100}), kGrey);
  EXPECT_EQ(fir.Pixel({150, 30}), kGrey);
  EXPECT_EQ(fir.Pixel({250, 30}), kGrey);
  EXPECT_EQ(fir.Pixel({750, 30}), kWhite);
  EXPECT_GT(Count(fir, {300, 140, 400, 140}, kGrey), 60);
  EXPECT_GT(Count(fir, {300, 172, 400, 172}, kGrey), 30);

  // Half a sample of delay everywhere is the longest, and so lies at the top.
  preview.kind = DesignKind::kIir;
  preview.coefficients = kMeanSection;
  preview.design.response = FilterResponse::kBandPass;
  const Canvas iir = Drawn(preview);
  EXPECT_TRUE(Near(iir, {650, 140}, kRed));
  EXPECT_TRUE(Near(iir, {500, 20}, kGrey));
  EXPECT_EQ(iir.Pixel({750, 30}), kGrey);

  // 6 dB are 6.4 pixels.
  preview.inDecibels = true;
  const Canvas decibels = Drawn(preview);
  EXPECT_TRUE(Near(decibels, {650, 174}, kRed));
  EXPECT_EQ(decibels.Pixel({900, 100}), kSilver);
  EXPECT_GT(Count(decibels, {300, 159, 400, 159}, kPurple), 30);
}

TEST(FilterPlot, DrawsWhatCanBeDrawnOfUnsoundInput) {
  const struct {
    const char* what;
    DesignKind kind;
    int32_t rate;
    int32_t order;
    std::vector<double> coefficients;
    bool hasCurve;
  } cases[] = {
      {"rate 0", DesignKind::kFir, 0, 1, kMeanTaps, false},
      {"rate 1", DesignKind::kIir, 1, 2, kMeanSection, false},
      {"negative rate", DesignKind::kFir, INT32_MIN, 1, kMeanTaps, false},
      {"huge rate", DesignKind::kFir, INT32_MAX, 1, kMeanTaps, true},
      {"no delay", DesignKind::kIir, 1000, 2, {1, 0, 0, 1, 0, 0}, true},
      {"all zero", DesignKind::kIir, 1000, 2, {0, 0, 0, 0, 0, 0}, false},
      {"no number", DesignKind::kFir, 1000, 1, {kNoNumber, 1}, false},
      {"too few taps", DesignKind::kFir, 1000, INT32_MAX, kMeanTaps, true},
      {"no filter", DesignKind::kPid, 1000, 1, kMeanTaps, false},
  };
  for (const auto& row : cases) {
    const Canvas canvas =
        Drawn({.kind = row.kind,
               .rate = row.rate,
               .design = {.corner1 = 1e300, .passBandAttenuation = kNoNumber, .order = row.order},
               .coefficients = row.coefficients});
    EXPECT_EQ(canvas.Pixel({49, 60}), kBlack) << row.what;
    EXPECT_EQ(Count(canvas, {498, 0, 502, 199}, kRed) > 0, row.hasCurve) << row.what;
  }
}

TEST(PreviewWindow, ShowsGraphAndLegendAndClosesWithEscape) {
  TPreviewGraph preview(
      {.kind = DesignKind::kFir, .rate = 1000, .design = {.order = 1}, .coefficients = kMeanTaps});
  sim::Operate([&] { preview.ShowModal(); },
               [](sim::Window& window) {
                 EXPECT_EQ(window.Caption(), "Preview");
                 EXPECT_EQ(window.ClientSize().cx, 600);
                 EXPECT_EQ(window.ClientSize().cy, 266);
                 EXPECT_TRUE(window.ShowsColour("Image1", kRed));
                 EXPECT_TRUE(window.ShowsColour("Image2", kSilver));
                 EXPECT_THAT(window.LayoutFaults(), testing::IsEmpty());
                 window.Press(VK_ESCAPE);
               });
}

}  // namespace
}  // namespace kx9::ui
