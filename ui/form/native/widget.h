// The window of one control, for as long as its form is shown.
#pragma once

#include <windows.h>

#include <memory>
#include <string>
#include <vector>

#include "ui/form/control.h"
#include "ui/form/gdi.h"

namespace kx9::ui {

// Windows knows a control only by a number. For programs that operate or read windows, each
// control's window carries a property whose name is this prefix and the control's name.
inline constexpr char kNamePropertyPrefix[] = "KX9:";

class Widget;

// What the widgets need of their form's window.
class Site {
 public:
  // A child window for other controls, which passes their messages on to the form.
  virtual HWND CreatePane(HWND parent) = 0;
  // From now on the widget hears what its window reports.
  virtual void Register(Widget& widget) = 0;
  virtual const Font& FontFor(const Traits& traits) const = 0;

 protected:
  ~Site() = default;
};

// What a widget asks of the layout.
struct Demand {
  SIZE size = {};
  bool takesRoom = true;
  bool fillsAcross = false;  // Takes the width of its cell.
  bool fillsDown = false;
  bool wantsWidth = false;  // Has a use for room that is left over.
  bool wantsHeight = false;
};

class Widget {
 public:
  Widget(Control& control, Site& site) : control_(control), site_(site) {}
  virtual ~Widget();
  Widget(const Widget&) = delete;
  Widget& operator=(const Widget&) = delete;

  Control& GetControl() const { return control_; }
  const Traits& GetTraits() const { return control_.GetTraits(); }
  HWND Handle() const { return window_; }

  // Brings the windows in line with the controls. The arguments are what the surroundings allow.
  virtual void Update(bool visible, bool enabled);

  // Works out the demand, which the layout then asks for.
  void Measure();
  const Demand& GetDemand() const { return demand_; }

  // The area is in the parent window's coordinates. True when any window moved.
  virtual bool Place(const RECT& area);

  // Take over into the control what the user did; true when that calls for its handler.
  virtual bool OnCommand(int /*code*/) { return false; }
  virtual bool OnNotify(const NMHDR& /*notice*/) { return false; }

  virtual void Draw(const DRAWITEMSTRUCT& /*request*/) {}

 protected:
  void Create(HWND parent, const char* windowClass, DWORD style, DWORD extendedStyle = 0);
  void Adopt(HWND window);

  // A window of one of Windows' classes, in the control's font.
  HWND NewWindow(HWND parent, const char* windowClass, DWORD style, DWORD extendedStyle) const;

  // Shows the control's state, given what the window has shown so far.
  virtual void Present(const State& before);
  virtual Demand NaturalDemand() = 0;

  const State& Now() const { return control_.GetState(); }
  const Font& GetFont() const { return site_.FontFor(GetTraits()); }
  int FieldHeight() const { return GetFont().LineHeight() + 8; }
  int WidestItem() const;
  std::string WindowText() const;
  LRESULT Send(UINT message, WPARAM first = 0, LPARAM second = 0) const;

  static bool Move(HWND window, const RECT& area);

  Control& control_;
  Site& site_;
  State presented_;

 private:
  HWND window_ = nullptr;
  Demand demand_;
};

// Creates the windows of a control and of all that it holds.
std::unique_ptr<Widget> CreateWidget(Control& control, Site& site, HWND parent);

}  // namespace kx9::ui
