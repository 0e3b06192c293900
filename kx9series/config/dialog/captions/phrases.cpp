/*
 * Looks a phrase up in the PCI caption file, which is read again at each call, in the language
 * selected in the dialog.
 */
#include "kx9series/config/dialog/captions/phrases.h"

#include "kx9series/card/folders.h"
#include "kx9series/config/dialog/captions/caption_file.h"
#include "kx9series/config/dialog/selection.h"

namespace kx9::driver {

std::string Translate(const ui::Form& form, const Phrase& phrase) {
  return CaptionFile(HostFolder() + kPciCaptionFile)
      .LanguageTextGet(phrase.section, SelectedLanguage(form), phrase.fallback);
}

}  // namespace kx9::driver
