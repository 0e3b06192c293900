// What the user has chosen in the lists on which all pages depend. A list without a selection
// stands for its first item.
#pragma once

#include <algorithm>

#include "kx9series/settings/handles.h"
#include "ui/form/form.h"

namespace kx9::driver {

inline int SelectedBoard(const ui::Form& form) {
  return std::max(0, form["BoardHandle"].Position());
}

inline int SelectedLanguage(const ui::Form& form) {
  return std::max(0, form["ComboBox6"].Position());
}

inline InputKind SelectedInputKind(const ui::Form& form) {
  return InputKindOfHandle(form["InputHandle"].Text());
}

inline OutputKind SelectedOutputKind(const ui::Form& form) {
  return OutputKindOfHandle(form["OutputHandle"].Text());
}

}  // namespace kx9::driver
