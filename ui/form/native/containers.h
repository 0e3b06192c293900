// The widgets that hold others.
#pragma once

#include <memory>
#include <vector>

#include "ui/form/native/grid_layout.h"
#include "ui/form/native/widget.h"

namespace kx9::ui {

class Container : public Widget {
 public:
  using Widget::Widget;

 protected:
  void CreateChildren(HWND parent);
  void UpdateChildren(bool visible, bool enabled);
  Demand NaturalDemand() override;

  std::vector<std::unique_ptr<Widget>> children_;
  GridLayout grid_;
};

// Has no window: its children lie in the window around it.
class Arrangement : public Container {
 public:
  Arrangement(Control& control, Site& site, HWND parent);
  void Update(bool visible, bool enabled) override;
  bool Place(const RECT& area) override { return grid_.Place(area); }

 private:
  Demand NaturalDemand() override;
};

// A panel or a page.
class PaneWidget : public Container {
 public:
  PaneWidget(Control& control, Site& site, HWND parent);
  void Update(bool visible, bool enabled) override;
  bool Place(const RECT& area) override;
  bool OnCommand(int code) override { return code == STN_CLICKED; }

 private:
  Demand NaturalDemand() override;
};

// A group or a radio group.
class GroupWidget : public Container {
 public:
  GroupWidget(Control& control, Site& site, HWND parent);
  void Update(bool visible, bool enabled) override;
  bool Place(const RECT& area) override;

 private:
  void Present(const State& before) override;
  Demand NaturalDemand() override;

  HWND frame_;
};

class PagesWidget : public Container {
 public:
  PagesWidget(Control& control, Site& site, HWND parent);
  void Update(bool visible, bool enabled) override;
  bool Place(const RECT& area) override;
  bool OnNotify(const NMHDR& notice) override;

 private:
  void Present(const State& before) override;
  Demand NaturalDemand() override;
  int TabsWidth() const;

  HWND tabs_;
  Texts captions_;
};

}  // namespace kx9::ui
