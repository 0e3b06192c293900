#include "ui/form/native/form_window.h"

#include <commctrl.h>

#include <algorithm>
#include <exception>

#include "common/guard.h"
#include "common/win32/message_box.h"
#include "common/win32/modules.h"

namespace kx9::ui {
namespace {

constexpr int kFirstControlId = 100;

// A dialog without menu, class, title or controls.
struct alignas(DWORD) EmptyDialog {
  DLGTEMPLATE header;
  WORD menuClassAndTitle[3] = {};
};

EmptyDialog DialogWith(Frame frame) {
  if (frame == Frame::kNone) {
    return {{.style = WS_POPUP,
             .dwExtendedStyle = WS_EX_TOPMOST | WS_EX_TOOLWINDOW | WS_EX_NOACTIVATE}};
  }
  const DWORD minimise = frame == Frame::kDialogWithMinimise ? WS_MINIMIZEBOX : 0;
  return {{.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | minimise}};
}

// Windows disables only a dialog's owner, but any other window could call into us as well.
class OtherWindowsDisabled {
 public:
  explicit OtherWindowsDisabled(HWND owner) : owner_(owner) {
    EnumThreadWindows(GetCurrentThreadId(), Disable, reinterpret_cast<LPARAM>(this));
  }
  ~OtherWindowsDisabled() {
    for (HWND window : windows_) EnableWindow(window, TRUE);
  }

 private:
  static BOOL CALLBACK Disable(HWND window, LPARAM context) {
    auto& self = *reinterpret_cast<OtherWindowsDisabled*>(context);
    if (window == self.owner_ || !IsWindowVisible(window) || !IsWindowEnabled(window)) return TRUE;
    Guarded([&] {
      self.windows_.push_back(window);
      EnableWindow(window, FALSE);
    });
    return TRUE;
  }

  HWND owner_;
  std::vector<HWND> windows_;
};

// The buttons of a radio group report to the group's handler.
const Handler& HandlerOf(const Control& control) {
  const Control* parent = control.Parent();
  const bool inRadioGroup = parent != nullptr && parent->GetTraits().kind == Kind::kRadioGroup;
  return (inRadioGroup ? *parent : control).GetTraits().handler;
}

}  // namespace

FormWindow::FormWindow(const FormDescription& description, Control& root)
    : description_(description),
      root_(root),
      plainFont_(Font::kDialogFace),
      boldFont_(Font::kDialogFace, Font::kDialogPoints, FW_BOLD),
      fixedFont_("Courier New", Font::kDialogPoints, FW_NORMAL, FIXED_PITCH) {
  InitCommonControls();
}

FormWindow::~FormWindow() {
  if (window_ != nullptr) DestroyWindow(window_);
}

void FormWindow::RunModal() {
  modal_ = true;
  HWND owner = GetActiveWindow();
  const OtherWindowsDisabled disabled(owner);
  const EmptyDialog dialog = DialogWith(description_.frame);
  DialogBoxIndirectParamA(ThisModule(), &dialog.header, owner, Procedure,
                          reinterpret_cast<LPARAM>(this));
}

void FormWindow::EndModal() {
  if (modal_) EndDialog(window_, 0);
}

void FormWindow::Show() {
  const EmptyDialog dialog = DialogWith(description_.frame);
  CreateDialogIndirectParamA(ThisModule(), &dialog.header, nullptr, Procedure,
                             reinterpret_cast<LPARAM>(this));
  if (window_ == nullptr) return;
  ShowWindow(window_, SW_SHOWNOACTIVATE);
  Repaint();
}

void FormWindow::Repaint() {
  if (!content_) return;
  Refresh();
  RedrawWindow(window_, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
}

HWND FormWindow::CreatePane(HWND parent) {
  const EmptyDialog pane = {
      {.style = WS_CHILD | WS_GROUP | DS_CONTROL, .dwExtendedStyle = WS_EX_CONTROLPARENT}};
  return CreateDialogIndirectParamA(ThisModule(), &pane.header, parent, Procedure,
                                    reinterpret_cast<LPARAM>(this));
}

void FormWindow::Register(Widget& widget) {
  const Traits& traits = widget.GetTraits();
  if (traits.isDefault) keyButtons_[IDOK] = &widget;
  if (traits.isCancel) keyButtons_[IDCANCEL] = &widget;
  const int ownId = kFirstControlId + widgets_.size();
  SetWindowLongA(widget.Handle(), GWL_ID, traits.isDefault ? IDOK : ownId);
  widgets_[widget.Handle()] = &widget;
  if (!traits.hint.empty()) AddHint(widget);
}

const Font& FormWindow::FontFor(const Traits& traits) const {
  return traits.fixedPitch ? fixedFont_ : traits.bold ? boldFont_ : plainFont_;
}

// Serves the form's window and its panes.
INT_PTR CALLBACK FormWindow::Procedure(HWND window, UINT message, WPARAM first, LPARAM second) {
  if (message == WM_INITDIALOG) SetWindowLongPtrA(window, DWLP_USER, second);
  auto* self = reinterpret_cast<FormWindow*>(GetWindowLongPtrA(window, DWLP_USER));
  return self != nullptr &&
         Guarded(false, [&] { return self->Dispatch(window, message, first, second); });
}

bool FormWindow::Dispatch(HWND window, UINT message, WPARAM first, LPARAM second) {
  switch (message) {
    case WM_INITDIALOG:
      if (window_ == nullptr) Build(window);
      return false;  // Leaves the focus where it is.
    case WM_COMMAND:
      OnCommand(LOWORD(first), HIWORD(first), reinterpret_cast<HWND>(second));
      return true;
    case WM_NOTIFY: {
      const auto& notice = *reinterpret_cast<const NMHDR*>(second);
      Widget* widget = WidgetOf(notice.hwndFrom);
      React(widget, [&] { return widget->OnNotify(notice); });
      return false;
    }
    // Not the release: that of a double click which closed another window may land here.
    case WM_LBUTTONDOWN: OnCommand(0, STN_CLICKED, window); return true;
    case WM_DRAWITEM: {
      const auto& request = *reinterpret_cast<const DRAWITEMSTRUCT*>(second);
      if (Widget* widget = WidgetOf(request.hwndItem)) widget->Draw(request);
      return true;
    }
    case WM_SETCURSOR:
      if (!ShowsHand(reinterpret_cast<HWND>(first))) return false;
      SetCursor(LoadCursor(nullptr, IDC_HAND));
      SetWindowLongPtrA(window, DWLP_MSGRESULT, TRUE);
      return true;
    case WM_HELP: ShowHelp(); return true;
    case WM_CLOSE: EndModal(); return true;
    case WM_DESTROY:
      if (window != window_) return false;
      widgets_.clear();
      keyButtons_.clear();
      content_.reset();
      window_ = nullptr;
      return false;
    default: return false;
  }
}

void FormWindow::Build(HWND window) {
  window_ = window;
  SetWindowTextA(window_, description_.caption.c_str());
  Guarded([&] { content_ = CreateWidget(root_, *this, window_); });
  if (!content_) {
    // The host must not be left waiting for a window that nobody can use.
    widgets_.clear();
    return EndModal();
  }
  Refresh();
  if (modal_) FocusFirstControl();
}

void FormWindow::AddHint(const Widget& widget) {
  if (hints_ == nullptr) {
    hints_ = CreateWindowExA(WS_EX_TOPMOST, TOOLTIPS_CLASSA, "", WS_POPUP | TTS_NOPREFIX, 0, 0, 0,
                             0, window_, nullptr, ThisModule(), nullptr);
  }
  std::string text = widget.GetTraits().hint;
  TTTOOLINFOA tool = {.cbSize = TTTOOLINFOA_V2_SIZE,
                      .uFlags = TTF_IDISHWND | TTF_SUBCLASS,
                      .hwnd = window_,
                      .uId = reinterpret_cast<UINT_PTR>(widget.Handle()),
                      .lpszText = text.data()};
  SendMessageA(hints_, TTM_ADDTOOLA, 0, reinterpret_cast<LPARAM>(&tool));
}

void FormWindow::Refresh() {
  refreshing_ = true;
  Guarded([&] {
    content_->Update(true, true);
    content_->Measure();
    FitWindow(content_->GetDemand().size);
    if (content_->Place({0, 0, size_.cx, size_.cy})) {
      RedrawWindow(window_, nullptr, nullptr,
                   RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN);
    }
  });
  refreshing_ = false;
}

// The window opens in the middle of the screen. Later it may grow, but it does not shrink or move
// away under the user's hand.
void FormWindow::FitWindow(SIZE client) {
  if (client.cx <= size_.cx && client.cy <= size_.cy) return;
  size_ = {std::max(client.cx, size_.cx), std::max(client.cy, size_.cy)};
  RECT outer = {0, 0, size_.cx, size_.cy};
  AdjustWindowRectEx(&outer, GetWindowLongA(window_, GWL_STYLE), FALSE,
                     GetWindowLongA(window_, GWL_EXSTYLE));
  SetWindowPos(window_, nullptr, std::max(0, (GetSystemMetrics(SM_CXSCREEN) - Width(outer)) / 2),
               std::max(0, (GetSystemMetrics(SM_CYSCREEN) - Height(outer)) / 2), Width(outer),
               Height(outer),
               SWP_NOZORDER | SWP_NOACTIVATE | (IsWindowVisible(window_) ? SWP_NOMOVE : 0));
}

// The keyboard would be dead once the focused control is disabled or hidden.
void FormWindow::RescueFocus() const {
  if (GetActiveWindow() != window_ || !IsWindowVisible(window_)) return;
  HWND focus = GetFocus();
  if (IsChild(window_, focus) && IsWindowVisible(focus) && IsWindowEnabled(focus)) return;
  FocusFirstControl();
}

void FormWindow::FocusFirstControl() const {
  HWND first = GetNextDlgTabItem(window_, nullptr, FALSE);
  SendMessageA(window_, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(first), TRUE);
}

// The tabs of pages and the frame of a group belong to the widget around them.
Widget* FormWindow::WidgetOf(HWND window) const {
  for (HWND candidate : {window, GetParent(window)}) {
    if (const auto found = widgets_.find(candidate); found != widgets_.end()) return found->second;
  }
  return nullptr;
}

// Enter and Escape arrive as IDOK and IDCANCEL, whether or not there is such a button.
void FormWindow::OnCommand(int id, int code, HWND sender) {
  const auto keyButton = keyButtons_.find(id);
  if (id == IDCANCEL && keyButton == keyButtons_.end()) return EndModal();
  Widget* widget = keyButton != keyButtons_.end() ? keyButton->second : WidgetOf(sender);
  React(widget, [&] { return IsWindowEnabled(widget->Handle()) && widget->OnCommand(code); });
}

void FormWindow::React(Widget* widget, const std::function<bool()>& takeInput) {
  if (widget == nullptr || !content_ || refreshing_) return;
  try {
    if (!takeInput()) return;
    if (const Handler& handler = HandlerOf(widget->GetControl())) {
      // The handler may open a box, behind which the user's own change should already show.
      Refresh();
      handler();
    }
  } catch (const std::exception& failure) {
    ShowError(failure.what());
  }
  if (!content_) return;
  Refresh();
  RescueFocus();
}

void FormWindow::ShowHelp() const {
  if (description_.helpFile.empty()) return;
  const Widget* focused = WidgetOf(GetFocus());
  const Control* control = focused != nullptr ? &focused->GetControl() : nullptr;
  while (control != nullptr && control->GetTraits().helpContext == 0) control = control->Parent();
  if (control != nullptr) {
    WinHelpA(window_, description_.helpFile.c_str(), HELP_CONTEXT,
             control->GetTraits().helpContext);
  } else {
    WinHelpA(window_, description_.helpFile.c_str(), HELP_INDEX, 0);
  }
}

// The hand marks what can be clicked without looking like a button, and a window without a frame.
bool FormWindow::ShowsHand(HWND window) const {
  if (description_.frame == Frame::kNone) return true;
  const Widget* widget = WidgetOf(window);
  if (widget == nullptr || !widget->GetTraits().handler) return false;
  const Kind kind = widget->GetTraits().kind;
  return kind == Kind::kPanel || kind == Kind::kPicture || kind == Kind::kLabel;
}

}  // namespace kx9::ui
