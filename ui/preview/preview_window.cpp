#include "ui/preview/preview_window.h"

namespace kx9::ui {
namespace {

// The pictures share the window out by its outer size in the classic frame. The frames of later
// versions of Windows are thicker, and would push the pictures over the edge.
constexpr SIZE kClientSize = {600, 266};
constexpr SIZE kOuterSize = {608, 293};
constexpr int kGap = 10;
constexpr int kLegendShare = kOuterSize.cx / 10;
constexpr int kPictureHeight = kOuterSize.cy - 35;

constexpr struct {
  const char* text;
  Pen pen;
} kLegend[] = {
    {"Signal", {kRed}},
    {"Phase", {kGrey, LineStyle::kDashDotDot}},
    {"Dämpf.", {kSilver, LineStyle::kDashDot}},
    {"Sperrf.", {kSilver, LineStyle::kDotted}},
    {"Durchlf.", {kSilver, LineStyle::kDashed}},
};

FormDescription Description() {
  return {
      .caption = "Preview",
      .content = Row({Picture("Image1", kOuterSize.cx - kLegendShare - kGap, kPictureHeight),
                      Picture("Image2", kLegendShare - kGap, kPictureHeight)})
                     .Spacing(kGap, 0),
      .margins = {.top = 5},
      .minimumSize = kClientSize,
  };
}

}  // namespace

TPreviewGraph::TPreviewGraph(const FilterPreview& preview) : form_(Description()) {
  DrawLegend();
  DrawFilterPreview(form_["Image1"].GetCanvas(), preview);
}

void TPreviewGraph::DrawLegend() {
  Canvas& legend = form_["Image2"].GetCanvas();
  legend.Clear();
  LONG top = 10;
  for (const auto& [text, pen] : kLegend) {
    legend.Text({3, top}, text);
    legend.Line({3, top + 20}, {legend.Size().cx - 6, top + 20}, pen);
    top += 30;
  }
}

}  // namespace kx9::ui
