#include "sim/user/window.h"

#include <commctrl.h>

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

#include "common/text.h"
#include "sim/user/layout_check.h"
#include "sim/user/native.h"
#include "sim/user/screenshot.h"

namespace kx9::sim {
namespace {

// What Windows sends to the focused window after the key F1.
constexpr UINT kF1Message = 0x4D;

void Require(bool condition, const std::string& control, const std::string& complaint) {
  if (!condition) throw std::runtime_error(control + " " + complaint);
}

HWND FindBelow(HWND parent, const std::string& name) {
  for (HWND child : ChildrenOf(parent)) {
    if (EqualsIgnoringCase(NameOf(child), name)) return child;
    if (HWND found = IsPane(child) ? FindBelow(child, name) : nullptr) return found;
  }
  return nullptr;
}

std::vector<HWND> RadioButtonsOf(HWND group) {
  std::vector<HWND> buttons = ChildrenOf(group);
  std::erase_if(buttons, [](HWND child) {
    return (SendMessageA(child, WM_GETDLGCODE, 0, 0) & DLGC_RADIOBUTTON) == 0;
  });
  return buttons;
}

bool IsChecked(HWND button) { return SendMessageA(button, BM_GETCHECK, 0, 0) == BST_CHECKED; }

RECT ClientArea(HWND window) {
  RECT area = {};
  GetClientRect(window, &area);
  return area;
}

// Clicks the middle of an area of a window, or whatever the window lets the click through to.
void ClickIn(HWND window, const RECT& area) {
  POINT point = {(area.left + area.right) / 2, (area.top + area.bottom) / 2};
  ClientToScreen(window, &point);
  while (SendMessageA(window, WM_NCHITTEST, 0, MAKELPARAM(point.x, point.y)) == HTTRANSPARENT) {
    window = GetParent(window);
  }
  ScreenToClient(window, &point);
  SendMessageA(window, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(point.x, point.y));
  SendMessageA(window, WM_LBUTTONUP, 0, MAKELPARAM(point.x, point.y));
}

void ClickTab(HWND tabs, int position) {
  RECT tab = {};
  SendMessageA(tabs, TCM_GETITEMRECT, position, reinterpret_cast<LPARAM>(&tab));
  ClickIn(tabs, tab);
}

void SetKeyDown(int virtualKey, bool down) {
  BYTE keys[256] = {};
  GetKeyboardState(keys);
  keys[virtualKey] = down ? 0x80 : 0;
  SetKeyboardState(keys);
}

}  // namespace

std::vector<HWND> ShownWindows() {
  std::vector<HWND> windows;
  const auto keep = [](HWND window, LPARAM list) CALLBACK -> BOOL {
    if (IsWindowVisible(window)) reinterpret_cast<std::vector<HWND>*>(list)->push_back(window);
    return TRUE;
  };
  EnumThreadWindows(GetCurrentThreadId(), keep, reinterpret_cast<LPARAM>(&windows));
  return windows;
}

std::string Window::Caption() const { return TextOf(handle_); }

SIZE Window::ClientSize() const {
  const RECT area = ClientArea(handle_);
  return {area.right, area.bottom};
}

HWND Window::Find(const std::string& control) const {
  HWND found = FindBelow(handle_, control);
  Require(found != nullptr, control, "does not exist");
  return found;
}

HWND Window::FindUsable(const std::string& control) const {
  HWND found = Find(control);
  Require(IsWindowVisible(found), control, "is not on the screen");
  Require(Enabled(control) && IsWindowEnabled(handle_), control, "is disabled");
  // Another program on the same screen may have come to the front.
  SetActiveWindow(handle_);
  return found;
}

void Window::Focus(const std::string& control) {
  HWND found = FindUsable(control);
  HWND target = TabsOf(found) != nullptr ? TabsOf(found) : found;
  SendMessageA(handle_, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(target), TRUE);
}

void Window::Type(const std::string& edit, const std::string& text) {
  HWND field = FindUsable(edit);
  Require(HasClass(field, WC_EDITA) && !HasStyle(field, ES_READONLY), edit, "takes no text");
  Focus(edit);
  SendMessageA(field, EM_SETSEL, 0, -1);
  SendMessageA(field, WM_CLEAR, 0, 0);
  for (const unsigned char key : text) SendMessageA(field, WM_CHAR, key, 0);
}

void Window::Choose(const std::string& list, int position) {
  HWND control = FindUsable(list);
  Require(position >= 0 && position < std::ssize(Items(list)), list,
          Concat("has no position ", position));
  if (HWND tabs = TabsOf(control)) return ClickTab(tabs, position);
  if (IsPane(control)) return Click(NameOf(RadioButtonsOf(control)[position]));

  Focus(list);
  const bool isComboBox = HasClass(control, WC_COMBOBOXA);
  SendMessageA(control, isComboBox ? CB_SETCURSEL : LB_SETCURSEL, position, 0);
  SendMessageA(GetParent(control), WM_COMMAND,
               MAKEWPARAM(GetDlgCtrlID(control), isComboBox ? CBN_SELCHANGE : LBN_SELCHANGE),
               reinterpret_cast<LPARAM>(control));
}

void Window::Choose(const std::string& list, const std::string& item) {
  const std::vector<std::string> items = Items(list);
  const auto found = std::ranges::find(items, item);
  Require(found != items.end(), list, "has no item " + item);
  Choose(list, found - items.begin());
}

void Window::Click(const std::string& control) {
  HWND found = FindUsable(control);
  ClickIn(found, ClientArea(found));
}

void Window::SetChecked(const std::string& box, bool checked) {
  if (IsChecked(FindUsable(box)) != checked) Click(box);
}

void Window::Reach(const std::string& control) {
  BringToFront(Find(control));
  Require(OnScreen(control), control, "cannot be reached");
}

void Window::BringToFront(HWND window) {
  if (window == handle_) return;
  BringToFront(GetParent(window));
  HWND tabs = TabsOf(GetParent(window));
  if (tabs == nullptr || IsWindowVisible(window)) return;
  const std::vector<std::string> captions = ItemsOf(tabs);
  if (IsWindowVisible(tabs) && IsWindowEnabled(tabs)) {
    ClickTab(tabs, std::ranges::find(captions, TextOf(window)) - captions.begin());
  }
}

void Window::Step(const std::string& arrows, int steps) {
  HWND control = FindUsable(arrows);
  RECT half = ClientArea(control);
  (steps > 0 ? half.bottom : half.top) = half.bottom / 2;
  for (int step = 0; step < std::abs(steps); ++step) ClickIn(control, half);
}

void Window::Press(int virtualKey, bool withShift) {
  SetActiveWindow(handle_);
  SetKeyDown(VK_SHIFT, withShift);
  for (const UINT message : {WM_KEYDOWN, WM_KEYUP}) {
    SetKeyDown(virtualKey, message == WM_KEYDOWN);
    MSG key = {.hwnd = GetFocus(), .message = message, .wParam = WPARAM(virtualKey), .lParam = 1};
    if (key.hwnd == nullptr) key.hwnd = handle_;
    if (IsOpen() && !IsDialogMessageA(handle_, &key)) DispatchMessageA(&key);
  }
  SetKeyDown(VK_SHIFT, false);
  if (virtualKey == VK_F1) SendMessageA(GetFocus(), kF1Message, 0, 0);
}

void Window::CloseBySystemMenu() { SendMessageA(handle_, WM_SYSCOMMAND, SC_CLOSE, 0); }

std::string Window::Text(const std::string& control) const {
  HWND found = Find(control);
  if (!HasClass(found, WC_COMBOBOXA) && !HasClass(found, WC_LISTBOXA)) return TextOf(found);
  const int position = Position(control);
  return position < 0 ? "" : ItemsOf(found)[position];
}

std::vector<std::string> Window::Items(const std::string& control) const {
  HWND found = Find(control);
  if (HWND tabs = TabsOf(found)) return ItemsOf(tabs);
  if (!IsPane(found)) return ItemsOf(found);
  std::vector<std::string> captions;
  for (HWND button : RadioButtonsOf(found)) captions.push_back(TextOf(button));
  return captions;
}

int Window::Position(const std::string& control) const {
  HWND found = Find(control);
  if (HWND tabs = TabsOf(found)) return TabCtrl_GetCurSel(tabs);
  if (HasClass(found, WC_COMBOBOXA)) return SendMessageA(found, CB_GETCURSEL, 0, 0);
  if (HasClass(found, WC_LISTBOXA)) return SendMessageA(found, LB_GETCURSEL, 0, 0);
  if (HasClass(found, PROGRESS_CLASSA)) return SendMessageA(found, PBM_GETPOS, 0, 0);
  const std::vector<HWND> buttons = RadioButtonsOf(found);
  Require(!buttons.empty(), control, "has no position");
  const auto checked = std::ranges::find_if(buttons, IsChecked);
  return checked == buttons.end() ? -1 : checked - buttons.begin();
}

bool Window::Checked(const std::string& box) const { return IsChecked(Find(box)); }

bool Window::Enabled(const std::string& control) const {
  for (HWND window = Find(control); window != handle_; window = GetParent(window)) {
    if (!IsWindowEnabled(window)) return false;
  }
  return true;
}

bool Window::Visible(const std::string& control) const {
  for (HWND window = Find(control); window != handle_; window = GetParent(window)) {
    if (!HasStyle(window, WS_VISIBLE) && TabsOf(GetParent(window)) == nullptr) return false;
  }
  return true;
}

bool Window::ShowsColour(const std::string& control, COLORREF colour) const {
  Require(OnScreen(control), control, "is not on the screen");
  return Screenshot(Find(control)).Contains(colour);
}

std::string Window::Focused() const {
  SetActiveWindow(handle_);
  HWND focus = GetFocus();
  return NameOf(HasClass(focus, WC_TABCONTROLA) ? GetParent(focus) : focus);
}

std::vector<std::string> Window::LayoutFaults() const { return CheckLayout(handle_); }

void Window::SaveScreenshot(const std::string& path) const { Screenshot(handle_).Save(path); }

}  // namespace kx9::sim
