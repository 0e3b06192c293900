// The widgets that only show something.
#pragma once

#include "ui/form/native/widget.h"

namespace kx9::ui {

class LabelWidget : public Widget {
 public:
  LabelWidget(Control& control, Site& site, HWND parent);
  bool OnCommand(int code) override { return code == STN_CLICKED; }

 private:
  Demand NaturalDemand() override { return {.size = GetFont().Measure(Now().text)}; }
};

class MemoWidget : public Widget {
 public:
  MemoWidget(Control& control, Site& site, HWND parent);

 private:
  void Present(const State& before) override;
  Demand NaturalDemand() override;
};

class PictureWidget : public Widget {
 public:
  PictureWidget(Control& control, Site& site, HWND parent);
  bool OnCommand(int code) override { return code == STN_CLICKED; }
  void Draw(const DRAWITEMSTRUCT& request) override;

 private:
  void Present(const State& before) override;
  Demand NaturalDemand() override { return {}; }
};

class ProgressBarWidget : public Widget {
 public:
  ProgressBarWidget(Control& control, Site& site, HWND parent);

 private:
  void Present(const State& before) override;
  Demand NaturalDemand() override;
};

class StatusBarWidget : public Widget {
 public:
  StatusBarWidget(Control& control, Site& site, HWND parent);

 private:
  void Present(const State& before) override;
  Demand NaturalDemand() override;
  std::vector<int> PanelEnds() const;
};

}  // namespace kx9::ui
