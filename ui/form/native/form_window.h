// The window of a form that is shown. It is a dialog of Windows, which brings the keyboard rules.
#pragma once

#include <windows.h>

#include <map>
#include <memory>
#include <vector>

#include "ui/form/native/widget.h"

namespace kx9::ui {

class FormWindow final : private Site {
 public:
  FormWindow(const FormDescription& description, Control& root);
  ~FormWindow();

  void RunModal();
  void EndModal();
  bool IsModal() const { return modal_; }

  void Show();
  void Repaint();

 private:
  HWND CreatePane(HWND parent) override;
  void Register(Widget& widget) override;
  const Font& FontFor(const Traits& traits) const override;

  static INT_PTR CALLBACK Procedure(HWND window, UINT message, WPARAM first, LPARAM second);
  bool Dispatch(HWND window, UINT message, WPARAM first, LPARAM second);

  void Build(HWND window);
  void AddHint(const Widget& widget);
  void Refresh();
  void FitWindow(SIZE client);
  void RescueFocus() const;
  void FocusFirstControl() const;

  Widget* WidgetOf(HWND window) const;
  void OnCommand(int id, int code, HWND sender);
  void React(Widget* widget, const std::function<bool()>& takeInput);
  void ShowHelp() const;
  bool ShowsHand(HWND window) const;

  const FormDescription& description_;
  Control& root_;
  Font plainFont_;
  Font boldFont_;
  Font fixedFont_;

  HWND window_ = nullptr;
  HWND hints_ = nullptr;
  std::unique_ptr<Widget> content_;
  std::map<HWND, Widget*> widgets_;
  std::map<int, Widget*> keyButtons_;  // By IDOK and IDCANCEL.
  SIZE size_ = {};
  bool modal_ = false;
  bool refreshing_ = false;
};

}  // namespace kx9::ui
