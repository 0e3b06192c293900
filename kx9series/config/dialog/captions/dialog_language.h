// Putting the dialog and the card information window into a language.
#pragma once

#include "ui/form/form.h"

namespace kx9::driver {

// The language is the one that is selected in the dialog. A text that the caption files do not
// supply stays as it is.
void ApplyDialogLanguage(ui::Form& dialog, ui::Form& cardInfo);

}  // namespace kx9::driver
