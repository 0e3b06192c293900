#include "ui/form/native/displays.h"

#include <commctrl.h>

#include <algorithm>

namespace kx9::ui {
namespace {

constexpr int kTextMargins = 14;

// Without a handler of its own, a click goes through to the panel behind.
DWORD ClickStyle(const Traits& traits) { return traits.handler ? SS_NOTIFY : 0; }

// An edit of several lines would keep Tab, Enter and Escape to itself.
LRESULT CALLBACK LeaveDialogKeys(HWND memo, UINT message, WPARAM first, LPARAM second, UINT_PTR id,
                                 DWORD_PTR) {
  if (message == WM_GETDLGCODE) return DLGC_WANTARROWS;
  if (message == WM_NCDESTROY) RemoveWindowSubclass(memo, LeaveDialogKeys, id);
  return DefSubclassProc(memo, message, first, second);
}

}  // namespace

LabelWidget::LabelWidget(Control& control, Site& site, HWND parent) : Widget(control, site) {
  Create(parent, WC_STATICA, WS_GROUP | SS_LEFTNOWORDWRAP | SS_NOPREFIX | ClickStyle(GetTraits()));
}

MemoWidget::MemoWidget(Control& control, Site& site, HWND parent) : Widget(control, site) {
  Create(parent, WC_EDITA, WS_GROUP | WS_TABSTOP | WS_VSCROLL | ES_MULTILINE | ES_READONLY,
         WS_EX_CLIENTEDGE);
  SetWindowSubclass(Handle(), LeaveDialogKeys, 0, 0);
}

void MemoWidget::Present(const State& before) {
  if (Now().items == before.items) return;
  std::string text;
  for (const std::string& line : Now().items) {
    text += (&line == &Now().items.front() ? "" : "\r\n") + line;
  }
  SetWindowTextA(Handle(), text.c_str());
}

Demand MemoWidget::NaturalDemand() {
  return {.size = {WidestItem() + kTextMargins + GetSystemMetrics(SM_CXVSCROLL),
                   GetTraits().lines * GetFont().LineHeight() + 8},
          .fillsAcross = true,
          .fillsDown = true,
          .wantsWidth = true,
          .wantsHeight = true};
}

PictureWidget::PictureWidget(Control& control, Site& site, HWND parent) : Widget(control, site) {
  Create(parent, WC_STATICA, WS_GROUP | SS_OWNERDRAW | ClickStyle(GetTraits()));
}

// Nothing tells whether the canvas has been drawn on.
void PictureWidget::Present(const State&) { InvalidateRect(Handle(), nullptr, FALSE); }

void PictureWidget::Draw(const DRAWITEMSTRUCT& request) {
  const Canvas& canvas = control_.GetCanvas();
  const SIZE size = canvas.Size();
  const POINT corner = {(Width(request.rcItem) - size.cx) / 2,
                        (Height(request.rcItem) - size.cy) / 2};
  const int saved = SaveDC(request.hDC);
  IntersectClipRect(request.hDC, 0, 0, request.rcItem.right, request.rcItem.bottom);
  canvas.CopyTo(request.hDC, corner);
  ExcludeClipRect(request.hDC, corner.x, corner.y, corner.x + size.cx, corner.y + size.cy);
  FillRect(request.hDC, &request.rcItem, GetSysColorBrush(COLOR_BTNFACE));
  RestoreDC(request.hDC, saved);
}

ProgressBarWidget::ProgressBarWidget(Control& control, Site& site, HWND parent)
    : Widget(control, site) {
  Create(parent, PROGRESS_CLASSA, WS_GROUP | PBS_SMOOTH);
}

void ProgressBarWidget::Present(const State& before) {
  if (Now().position != before.position) Send(PBM_SETPOS, Now().position);
}

Demand ProgressBarWidget::NaturalDemand() {
  return {.size = {0, Now().pixels.cy > 0 ? 0 : GetFont().LineHeight()},
          .fillsAcross = true,
          .wantsWidth = true};
}

StatusBarWidget::StatusBarWidget(Control& control, Site& site, HWND parent)
    : Widget(control, site) {
  Create(parent, STATUSCLASSNAMEA, WS_GROUP | CCS_NORESIZE | CCS_NOPARENTALIGN);
}

// A panel is as wide as its description says, or as its text needs.
std::vector<int> StatusBarWidget::PanelEnds() const {
  const std::vector<int>& widths = GetTraits().panelWidths;
  std::vector<int> ends;
  int end = 0;
  for (const std::string& text : Now().items) {
    const int described = ends.size() < widths.size() ? widths[ends.size()] : 0;
    end += std::max<int>(described, GetFont().Measure(text).cx + kTextMargins);
    ends.push_back(end);
  }
  return ends;
}

void StatusBarWidget::Present(const State& before) {
  if (Now().items == before.items || Now().items.empty()) return;
  constexpr int kRightEdge = -1;
  std::vector<int> ends = PanelEnds();
  ends.back() = kRightEdge;
  Send(SB_SETPARTS, ends.size(), reinterpret_cast<LPARAM>(ends.data()));
  for (size_t panel = 0; panel < ends.size(); ++panel) {
    Send(SB_SETTEXTA, panel, reinterpret_cast<LPARAM>(Now().items[panel].c_str()));
  }
}

// A bar of one panel comments on its window and does not widen it.
Demand StatusBarWidget::NaturalDemand() {
  return {.size = {Now().items.size() > 1 ? PanelEnds().back() : 0, FieldHeight()},
          .fillsAcross = true,
          .wantsWidth = true};
}

}  // namespace kx9::ui
