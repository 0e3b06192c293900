// The widgets in which the user types or chooses.
#pragma once

#include "ui/form/native/widget.h"

namespace kx9::ui {

class EditWidget : public Widget {
 public:
  EditWidget(Control& control, Site& site, HWND parent);
  bool OnCommand(int code) override;

 private:
  Demand NaturalDemand() override;
};

// Steps the number in the edit that stands before it.
class ArrowsWidget : public Widget {
 public:
  ArrowsWidget(Control& control, Site& site, HWND parent);
  bool OnNotify(const NMHDR& notice) override;

 private:
  Demand NaturalDemand() override;
};

// Combo boxes and list boxes do the same under different message numbers.
class ListWidget : public Widget {
 protected:
  struct Messages {
    UINT clear;
    UINT add;
    UINT select;
    UINT getSelection;
  };

  ListWidget(Control& control, Site& site, Messages messages)
      : Widget(control, site), messages_(messages) {}

  void Present(const State& before) override;
  int WidthForItems() const;
  // True when the user has selected another item.
  bool TakeSelection();

 private:
  Messages messages_;
};

class ComboBoxWidget : public ListWidget {
 public:
  ComboBoxWidget(Control& control, Site& site, HWND parent);
  bool Place(const RECT& area) override;
  bool OnCommand(int code) override;

 private:
  Demand NaturalDemand() override;

  RECT area_ = {};
};

class ListBoxWidget : public ListWidget {
 public:
  ListBoxWidget(Control& control, Site& site, HWND parent);
  bool OnCommand(int code) override { return code == LBN_SELCHANGE && TakeSelection(); }

 private:
  Demand NaturalDemand() override;
};

}  // namespace kx9::ui
