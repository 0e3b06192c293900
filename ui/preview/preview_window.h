// The window that shows a designed filter's response beside a legend.
#pragma once

#include "ui/form/form.h"
#include "ui/preview/filter_plot.h"

namespace kx9::ui {

class TPreviewGraph {
 public:
  explicit TPreviewGraph(const FilterPreview& preview);

  void ShowModal() { form_.ShowModal(); }

 private:
  void DrawLegend();

  Form form_;
};

}  // namespace kx9::ui
