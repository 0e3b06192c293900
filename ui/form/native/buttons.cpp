#include "ui/form/native/buttons.h"

#include <commctrl.h>

#include <algorithm>

namespace kx9::ui {
namespace {

constexpr DWORD kOwnStop = WS_GROUP | WS_TABSTOP;
constexpr int kButtonCharacters = 13;
constexpr int kButtonMargins = 18;
constexpr int kToolButtonMargins = 12;
constexpr int kMarkMargins = 8;

// Buttons of one type that follow each other form a run, through which the arrow keys move.
bool ContinuesRun(HWND parent, DWORD buttonType) {
  HWND previous = GetWindow(GetWindow(parent, GW_CHILD), GW_HWNDLAST);
  const bool isButton = SendMessageA(previous, WM_GETDLGCODE, 0, 0) & DLGC_BUTTON;
  return isButton && (GetWindowLongA(previous, GWL_STYLE) & BS_TYPEMASK) == LONG(buttonType);
}

bool HasUsableChoice(const Control& container) {
  return std::ranges::any_of(container.GetChildren(), [](const auto& child) {
    const Kind kind = child->GetTraits().kind;
    if (kind == Kind::kArrangement) return HasUsableChoice(*child);
    return kind == Kind::kRadioButton && child->Checked() && child->Enabled();
  });
}

}  // namespace

ButtonWidget::ButtonWidget(Control& control, Site& site, HWND parent) : Widget(control, site) {
  Create(parent, WC_BUTTONA, kOwnStop | (GetTraits().isDefault ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON));
}

Demand ButtonWidget::NaturalDemand() {
  const int usualWidth = GetTraits().characters > 0 ? 0 : GetFont().WidthOf(kButtonCharacters);
  const int width = GetFont().Measure(Now().text).cx + kButtonMargins;
  return {.size = {std::max(width, usualWidth), FieldHeight() + 2}};
}

ToolButtonWidget::ToolButtonWidget(Control& control, Site& site, HWND parent)
    : Widget(control, site) {
  Create(parent, WC_BUTTONA, BS_OWNERDRAW | (ContinuesRun(parent, BS_OWNERDRAW) ? 0 : kOwnStop));
}

void ToolButtonWidget::Present(const State& before) {
  Widget::Present(before);
  if (Now().highlighted != before.highlighted) InvalidateRect(Handle(), nullptr, FALSE);
}

Demand ToolButtonWidget::NaturalDemand() {
  const int width = std::max<int>(GetFont().Measure(Now().text).cx, GetFont().WidthOf(2));
  return {.size = {width + kToolButtonMargins, FieldHeight() + 2}, .fillsAcross = true};
}

void ToolButtonWidget::Draw(const DRAWITEMSTRUCT& request) {
  const bool pushed = request.itemState & ODS_SELECTED;
  RECT face = request.rcItem;
  DrawFrameControl(request.hDC, &face, DFC_BUTTON,
                   DFCS_BUTTONPUSH | DFCS_ADJUSTRECT | (pushed ? DFCS_PUSHED : 0));
  if (request.itemState & ODS_FOCUS) DrawFocusRect(request.hDC, &face);
  if (pushed) OffsetRect(&face, 1, 1);

  const COLORREF colour = Now().highlighted ? kRed : GetSysColor(COLOR_BTNTEXT);
  SetTextColor(request.hDC,
               request.itemState & ODS_DISABLED ? GetSysColor(COLOR_GRAYTEXT) : colour);
  SetBkMode(request.hDC, TRANSPARENT);
  const Selection font(request.hDC, GetFont().Handle());
  DrawTextA(request.hDC, Now().text.c_str(), -1, &face, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
}

void MarkWidget::Present(const State& before) {
  Widget::Present(before);
  const LRESULT mark = Now().checked ? BST_CHECKED : BST_UNCHECKED;
  if (Send(BM_GETCHECK) != mark) Send(BM_SETCHECK, mark);
}

Demand MarkWidget::NaturalDemand() {
  const SIZE caption = GetFont().Measure(Now().text);
  return {.size = {GetSystemMetrics(SM_CXMENUCHECK) + kMarkMargins + caption.cx, caption.cy + 4}};
}

CheckBoxWidget::CheckBoxWidget(Control& control, Site& site, HWND parent)
    : MarkWidget(control, site) {
  Create(parent, WC_BUTTONA, BS_CHECKBOX | (GetTraits().readOnly ? WS_GROUP : kOwnStop));
}

bool CheckBoxWidget::OnCommand(int code) {
  if (code != BN_CLICKED || GetTraits().readOnly) return false;
  control_.SetChecked(!control_.Checked());
  return true;
}

RadioButtonWidget::RadioButtonWidget(Control& control, Site& site, HWND parent)
    : MarkWidget(control, site) {
  const DWORD start = ContinuesRun(parent, BS_AUTORADIOBUTTON) ? 0 : WS_GROUP;
  Create(parent, WC_BUTTONA, BS_AUTORADIOBUTTON | start);
}

// The Tab key stops at the checked button, or at any while there is none to stop at.
void RadioButtonWidget::Present(const State& before) {
  MarkWidget::Present(before);
  const bool stops = Now().checked || !HasUsableChoice(*control_.Container());
  const LONG style = GetWindowLongA(Handle(), GWL_STYLE);
  const LONG wanted = stops ? style | WS_TABSTOP : style & ~WS_TABSTOP;
  if (wanted != style) SetWindowLongA(Handle(), GWL_STYLE, wanted);
}

bool RadioButtonWidget::OnCommand(int code) {
  if (code != BN_CLICKED || control_.Checked()) return false;
  control_.SetChecked(true);
  return true;
}

}  // namespace kx9::ui
