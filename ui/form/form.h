// A form: the controls of a description, and their window while it is shown.
#pragma once

#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "ui/form/control.h"
#include "ui/form/description.h"

namespace kx9::ui {

class FormWindow;

// The windows exist only while the form is shown, and they are all of Windows' own classes, so a
// library that is unloaded leaves nothing behind.
//
// What a handler changes appears when it returns, laid out anew. When a handler throws, the user
// sees the exception's text in an error box and the form stays open.
class Form {
 public:
  // Throws when two controls have the same name.
  explicit Form(FormDescription description);
  ~Form();

  // Throws when there is no such control.
  Control& operator[](std::string_view name) const;

  void SetEnabled(std::initializer_list<std::string_view> names, bool enabled) const;
  void SetVisible(std::initializer_list<std::string_view> names, bool visible) const;

  // Returns when the form is closed. The host's windows take no input meanwhile. The system menu
  // closes the form without a handler, and so does Escape when there is no cancel button.
  void ShowModal();
  // Returns at once. For a form that only displays, since nothing serves its keys.
  void Show();
  void Close();

  // Shows the changes made so far, for code that goes on working.
  void Repaint();

  void ShowHelpIndex() const;

 private:
  void Index(Control& control);

  FormDescription description_;
  Control root_;
  std::map<std::string, Control*, std::less<>> controls_;
  std::unique_ptr<FormWindow> window_;
};

}  // namespace kx9::ui
