// The widgets that are clicked.
#pragma once

#include "ui/form/native/widget.h"

namespace kx9::ui {

class ButtonWidget : public Widget {
 public:
  ButtonWidget(Control& control, Site& site, HWND parent);
  bool OnCommand(int code) override { return code == BN_CLICKED; }

 private:
  Demand NaturalDemand() override;
};

class ToolButtonWidget : public Widget {
 public:
  ToolButtonWidget(Control& control, Site& site, HWND parent);
  // The second of two quick clicks arrives under another code.
  bool OnCommand(int code) override { return code == BN_CLICKED || code == BN_DOUBLECLICKED; }
  void Draw(const DRAWITEMSTRUCT& request) override;

 private:
  void Present(const State& before) override;
  Demand NaturalDemand() override;
};

// A caption with a mark before it.
class MarkWidget : public Widget {
 protected:
  using Widget::Widget;
  void Present(const State& before) override;
  Demand NaturalDemand() override;
};

class CheckBoxWidget : public MarkWidget {
 public:
  CheckBoxWidget(Control& control, Site& site, HWND parent);
  bool OnCommand(int code) override;
};

class RadioButtonWidget : public MarkWidget {
 public:
  RadioButtonWidget(Control& control, Site& site, HWND parent);
  bool OnCommand(int code) override;

 private:
  void Present(const State& before) override;
};

}  // namespace kx9::ui
