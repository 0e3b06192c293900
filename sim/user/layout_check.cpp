#include "sim/user/layout_check.h"

#include <commctrl.h>

#include "sim/user/native.h"
#include "ui/form/gdi.h"

namespace kx9::sim {
namespace {

using Faults = std::vector<std::string>;

// What Windows draws beside a caption.
constexpr int kMarkWidth = 17;
constexpr int kButtonEdges = 8;
constexpr int kFrameCorners = 16;

std::string Describe(HWND control) {
  const std::string name = NameOf(control);
  return name.empty() ? '"' + TextOf(control) + '"' : name;
}

RECT ScreenArea(HWND window) {
  RECT area = {};
  GetWindowRect(window, &area);
  return area;
}

RECT ClientAreaOnScreen(HWND window) {
  RECT area = {};
  GetClientRect(window, &area);
  MapWindowPoints(window, nullptr, reinterpret_cast<POINT*>(&area), 2);
  return area;
}

bool Encloses(const RECT& outer, const RECT& inner) {
  return outer.left <= inner.left && outer.top <= inner.top && inner.right <= outer.right &&
         inner.bottom <= outer.bottom;
}

RECT AskArea(HWND control, UINT message, WPARAM item) {
  RECT area = {};
  SendMessageA(control, message, item, reinterpret_cast<LPARAM>(&area));
  return area;
}

bool Fits(HWND control, const std::string& text, int width, int height) {
  const ui::Gdi<HDC> context(CreateCompatibleDC(nullptr));
  const ui::Selection font(context.get(),
                           reinterpret_cast<HFONT>(SendMessageA(control, WM_GETFONT, 0, 0)));
  RECT needed = {};
  DrawTextA(context.get(), text.c_str(), -1, &needed, DT_CALCRECT | DT_NOPREFIX);
  return text.empty() || (needed.right <= width && needed.bottom <= height);
}

LONG ButtonType(HWND button) { return GetWindowLongA(button, GWL_STYLE) & BS_TYPEMASK; }

bool IsFrame(HWND window) {
  return HasClass(window, WC_BUTTONA) && ButtonType(window) == BS_GROUPBOX;
}

int WidthBesideCaption(HWND button) {
  switch (ButtonType(button)) {
    case BS_GROUPBOX: return kFrameCorners;
    case BS_CHECKBOX:
    case BS_AUTORADIOBUTTON: return kMarkWidth;
    default: return kButtonEdges;
  }
}

// The room for a control's item; for a text, that is each of its lines.
RECT RoomForItem(HWND control, int item) {
  if (HasClass(control, STATUSCLASSNAMEA)) return AskArea(control, SB_GETRECT, item);
  if (HasClass(control, WC_EDITA)) return AskArea(control, EM_GETRECT, 0);
  if (HasClass(control, WC_COMBOBOXA)) {
    COMBOBOXINFO parts = {.cbSize = sizeof parts};
    GetComboBoxInfo(control, &parts);
    return parts.rcItem;
  }
  RECT room = ClientAreaOnScreen(control);
  if (HasClass(control, WC_BUTTONA)) room.left += WidthBesideCaption(control);
  return room;
}

bool CutsText(HWND control) {
  // What the user types may be of any length, and scrolls.
  if (IsPane(control) || (HasClass(control, WC_EDITA) && !HasStyle(control, ES_READONLY))) {
    return false;
  }
  const RECT inside = ClientAreaOnScreen(control);
  if (HasClass(control, WC_STATICA)) {
    return !Fits(control, TextOf(control), ui::Width(inside), ui::Height(inside));
  }
  const std::vector<std::string> items = ItemsOf(control);
  for (int item = 0; item < std::ssize(items); ++item) {
    if (HasClass(control, WC_TABCONTROLA)) {
      const RECT tab = AskArea(control, TCM_GETITEMRECT, item);
      if (tab.left < 0 || tab.right > ui::Width(inside)) return true;
    } else if (!Fits(control, items[item], ui::Width(RoomForItem(control, item)),
                     ui::Height(inside))) {
      return true;
    }
  }
  return false;
}

void CheckPane(HWND pane, Faults& faults) {
  const bool holdsPages = TabsOf(pane) != nullptr;
  std::vector<HWND> neighbours;
  for (HWND control : ChildrenOf(pane)) {
    if (!holdsPages && !HasStyle(control, WS_VISIBLE)) continue;
    const RECT area = ScreenArea(control);
    if (!Encloses(ClientAreaOnScreen(pane), area)) {
      faults.push_back(Describe(control) + " leaves " + Describe(pane));
    }
    if (CutsText(control)) faults.push_back(Describe(control) + " cuts its text");
    if (IsPane(control)) CheckPane(control, faults);
    if (holdsPages || IsFrame(control)) continue;
    for (HWND neighbour : neighbours) {
      RECT common = ScreenArea(neighbour);
      if (IntersectRect(&common, &common, &area)) {
        faults.push_back(Describe(control) + " overlaps " + Describe(neighbour));
      }
    }
    neighbours.push_back(control);
  }
}

}  // namespace

std::vector<std::string> CheckLayout(HWND form) {
  // A status bar works its panels out when it paints.
  RedrawWindow(form, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
  Faults faults;
  const RECT screen = {0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
  if (!Encloses(screen, ScreenArea(form))) faults.push_back(Describe(form) + " leaves the screen");
  CheckPane(form, faults);
  return faults;
}

}  // namespace kx9::sim
