// The dialog "Hardware-Settings", in which a board is edited together with one handle type.
#pragma once

#include <optional>
#include <string>

#include "kx9series/config/dialog/board/settings_exchange.h"
#include "kx9series/config/dialog/input/input_pages.h"
#include "kx9series/config/dialog/output/output_page.h"
#include "ui/card_info_window.h"
#include "ui/form/form.h"

namespace kx9::driver {

struct BoardAndType {
  std::string board;
  std::string type;
};

class THWDialog {
 public:
  THWDialog();

  // Both answer what is selected at the end; nothing when the user has discarded the changes.
  std::optional<BoardAndType> EditInputs(const BoardAndType& subject, const ui::Texts& channels);
  std::optional<BoardAndType> EditOutputs(const BoardAndType& subject, const ui::Texts& channels);

  // A process type has no settings of its own, so closing the dialog stores nothing.
  void ShowProcessType();

  void OKButtonClick();
  void AbbrechenClick();
  static void HilfeClick();
  bool TabNotebookChange(int position) const;

  void BoardHandleChange();
  void ComboBox6Change();
  void Button1Click();
  static void Panel1Click();

 private:
  // Runs the dialog with that page beside the board's. False when the changes were discarded.
  bool ShowWithPage(int position);
  void FormShow();

  ui::Form form_;
  ui::TForm1 cardInfo_;
  InputPages inputs_{form_};
  OutputPage outputs_{form_};
  SettingsExchange exchange_;
  bool dialogAccepted_ = false;
};

}  // namespace kx9::driver
