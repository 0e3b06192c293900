// Drawing a filter's response: axes, the tolerances that were asked for, and the curves.
#pragma once

#include <cstdint>
#include <span>

#include "common/filter_design/design_records.h"
#include "ui/form/canvas.h"

namespace kx9::ui {

struct FilterPreview {
  DesignKind kind;
  int32_t rate;  // In hertz; the design's own is not used.
  DesignRecord design;
  std::span<const double> coefficients;
  bool inDecibels = false;
};

// A FIR filter shows its magnitude and phase, an IIR filter its magnitude and group delay. What has
// no finite value is left out.
void DrawFilterPreview(Canvas& canvas, const FilterPreview& preview);

}  // namespace kx9::ui
