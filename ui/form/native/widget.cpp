#include "ui/form/native/widget.h"

#include <algorithm>

#include "common/win32/modules.h"
#include "ui/form/native/buttons.h"
#include "ui/form/native/containers.h"
#include "ui/form/native/displays.h"
#include "ui/form/native/fields.h"

namespace kx9::ui {

Widget::~Widget() {
  if (window_ != nullptr) RemovePropA(window_, (kNamePropertyPrefix + control_.Name()).c_str());
}

HWND Widget::NewWindow(HWND parent, const char* windowClass, DWORD style,
                       DWORD extendedStyle) const {
  HWND window = CreateWindowExA(extendedStyle, windowClass, "", WS_CHILD | style, 0, 0, 0, 0,
                                parent, nullptr, ThisModule(), nullptr);
  SendMessageA(window, WM_SETFONT, reinterpret_cast<WPARAM>(GetFont().Handle()), FALSE);
  return window;
}

void Widget::Create(HWND parent, const char* windowClass, DWORD style, DWORD extendedStyle) {
  Adopt(NewWindow(parent, windowClass, style, extendedStyle));
}

void Widget::Adopt(HWND window) {
  window_ = window;
  presented_.visible = false;
  if (!control_.Name().empty()) {
    SetPropA(window_, (kNamePropertyPrefix + control_.Name()).c_str(), window_);
  }
  site_.Register(*this);
}

void Widget::Update(bool visible, bool enabled) {
  State state = Now();
  state.visible = state.visible && visible;
  state.enabled = state.enabled && enabled;
  Present(presented_);
  if (state.enabled != presented_.enabled) EnableWindow(window_, state.enabled);
  if (state.visible != presented_.visible) ShowWindow(window_, state.visible ? SW_SHOWNA : SW_HIDE);
  presented_ = std::move(state);
}

void Widget::Present(const State& before) {
  if (Now().text != before.text) SetWindowTextA(window_, Now().text.c_str());
}

void Widget::Measure() {
  const Traits& traits = GetTraits();
  demand_ = NaturalDemand();
  demand_.size.cx =
      std::max<LONG>({demand_.size.cx, Now().pixels.cx, GetFont().WidthOf(traits.characters)});
  demand_.size.cy = std::max(demand_.size.cy, Now().pixels.cy);
  demand_.takesRoom = demand_.takesRoom && Now().visible;
  if (traits.grows) demand_.fillsAcross = demand_.wantsWidth = true;
  if (traits.growsDown) demand_.fillsDown = demand_.wantsHeight = true;
}

bool Widget::Place(const RECT& area) { return Move(window_, area); }

bool Widget::Move(HWND window, const RECT& area) {
  RECT present = {};
  GetWindowRect(window, &present);
  MapWindowPoints(nullptr, GetParent(window), reinterpret_cast<POINT*>(&present), 2);
  if (EqualRect(&present, &area)) return false;
  MoveWindow(window, area.left, area.top, Width(area), Height(area), FALSE);
  return true;
}

int Widget::WidestItem() const {
  LONG widest = 0;
  for (const std::string& item : Now().items) widest = std::max(widest, GetFont().Measure(item).cx);
  return widest;
}

std::string Widget::WindowText() const {
  std::string text(GetWindowTextLengthA(window_), '\0');
  text.resize(GetWindowTextA(window_, text.data(), text.size() + 1));
  return text;
}

LRESULT Widget::Send(UINT message, WPARAM first, LPARAM second) const {
  return SendMessageA(window_, message, first, second);
}

std::unique_ptr<Widget> CreateWidget(Control& control, Site& site, HWND parent) {
  switch (control.GetTraits().kind) {
    case Kind::kArrangement: return std::make_unique<Arrangement>(control, site, parent);
    case Kind::kGroup:
    case Kind::kRadioGroup: return std::make_unique<GroupWidget>(control, site, parent);
    case Kind::kPanel:
    case Kind::kPage: return std::make_unique<PaneWidget>(control, site, parent);
    case Kind::kPages: return std::make_unique<PagesWidget>(control, site, parent);
    case Kind::kLabel: return std::make_unique<LabelWidget>(control, site, parent);
    case Kind::kEdit: return std::make_unique<EditWidget>(control, site, parent);
    case Kind::kArrows: return std::make_unique<ArrowsWidget>(control, site, parent);
    case Kind::kMemo: return std::make_unique<MemoWidget>(control, site, parent);
    case Kind::kComboBox: return std::make_unique<ComboBoxWidget>(control, site, parent);
    case Kind::kListBox: return std::make_unique<ListBoxWidget>(control, site, parent);
    case Kind::kCheckBox: return std::make_unique<CheckBoxWidget>(control, site, parent);
    case Kind::kRadioButton: return std::make_unique<RadioButtonWidget>(control, site, parent);
    case Kind::kButton: return std::make_unique<ButtonWidget>(control, site, parent);
    case Kind::kToolButton: return std::make_unique<ToolButtonWidget>(control, site, parent);
    case Kind::kPicture: return std::make_unique<PictureWidget>(control, site, parent);
    case Kind::kProgressBar: return std::make_unique<ProgressBarWidget>(control, site, parent);
    case Kind::kStatusBar: return std::make_unique<StatusBarWidget>(control, site, parent);
  }
  return nullptr;
}

}  // namespace kx9::ui
