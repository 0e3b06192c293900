#include "kx9series/config/dialog/hardware_dialog.h"

#include <windows.h>

#include <shellapi.h>

#include "common/win32/message_box.h"
#include "kx9series/card/folders.h"
#include "kx9series/config/dialog/board/board_page.h"
#include "kx9series/config/dialog/board/card_facts.h"
#include "kx9series/config/dialog/captions/dialog_language.h"
#include "kx9series/config/dialog/captions/phrases.h"
#include "kx9series/config/dialog/descriptions.h"
#include "kx9series/config/dialog/output/dac_list.h"
#include "kx9series/config/dialog/selection.h"
#include "kx9series/settings/dialog_model.h"
#include "kx9series/settings/tables.h"
#include "ui/form/binding.h"
#include "ui/logo.h"

namespace kx9::driver {
namespace {

// The places of the pages in the description. For a showing, the page that is to be edited changes
// places with the second.
constexpr int kInputPage = 1;
constexpr int kOutputPage = 2;
constexpr int kTriggerPage = 3;
constexpr int kEditedPage = 1;

// These two belong to no board. They hold as they are set, however the dialog is closed.
using Switch = ui::Binding<DialogModel>;
const Switch kSwitches[] = {
    Switch::Flag("InterMasCheckBox", &DialogModel::interruptMeasurement),
    Switch::Flag("InitDAC", &DialogModel::initDac),
};

void OpenInShell(const std::string& target) {
  ShellExecuteA(GetActiveWindow(), nullptr, target.c_str(), nullptr, nullptr, SW_SHOWNORMAL);
}

}  // namespace

THWDialog::THWDialog() : form_(DescribeDialog(*this, inputs_, outputs_)) {
  ui::DrawLogo(form_["Image1"].GetCanvas());
}

std::optional<BoardAndType> THWDialog::EditInputs(const BoardAndType& subject,
                                                  const ui::Texts& channels) {
  inputs_.ListChannels(channels);
  FillBoardPage(form_, subject.board);
  inputs_.SelectInputChannel(subject.type);
  form_["PageControl1"].SetPosition(0);
  if (!ShowWithPage(kInputPage)) return std::nullopt;
  return BoardAndType{StoreBoardSettings(form_), inputs_.StoreInputTypeSettings()};
}

std::optional<BoardAndType> THWDialog::EditOutputs(const BoardAndType& subject,
                                                   const ui::Texts& channels) {
  // The trigger page stays within reach, and must not store into an earlier showing's channels.
  inputs_.ListChannels({});
  outputs_.ListChannels(channels);
  FillBoardPage(form_, subject.board);
  outputs_.SelectOutputChannel(subject.type);
  if (!ShowWithPage(kOutputPage)) return std::nullopt;
  return BoardAndType{StoreBoardSettings(form_), outputs_.StoreOutputTypeSelection()};
}

void THWDialog::ShowProcessType() {
  inputs_.ListChannels({});
  ShowBoardList(form_);
  ShowWithPage(kTriggerPage);
  exchange_.Undo();
}

bool THWDialog::ShowWithPage(int position) {
  dialogAccepted_ = true;
  exchange_ = SettingsExchange(SelectedBoard(form_));
  Switch::Load(kSwitches, HardwareDialogModel(), form_);
  FormShow();

  ui::Control& notebook = form_["TabNotebook"];
  notebook.ExchangePages(kEditedPage, position);
  notebook.SetPosition(kEditedPage);
  form_.ShowModal();
  notebook.ExchangePages(kEditedPage, position);

  Switch::Store(kSwitches, form_, HardwareDialogModel());
  // DIAdem then stays with the board that it named, so that board needs its settings back.
  if (!dialogAccepted_) exchange_.Undo();
  return dialogAccepted_;
}

void THWDialog::FormShow() {
  form_["ComboBox6"].SetPosition(CardConfigTable(SelectedBoard(form_)).Sprache);
  ApplyDialogLanguage(form_, cardInfo_.GetForm());
}

void THWDialog::OKButtonClick() {
  const std::string& edited = form_["TabNotebook"].PageAt(kEditedPage).Name();
  if (edited == "InputPage") inputs_.StoreInputChannel();
  if (edited == "OutputPage") outputs_.StoreOutputChannel();
  form_.Close();
}

void THWDialog::AbbrechenClick() {
  if (!Confirm(Translate(form_, phrase::kDiscardChanges))) return;
  dialogAccepted_ = false;
  form_.Close();
}

void THWDialog::HilfeClick() { OpenInShell(HostFolder() + kHelpFile); }

// The third place always holds a page that has nothing to do with the handle type.
bool THWDialog::TabNotebookChange(int position) const {
  if (position == kTriggerPage) return form_["TabNotebook"].PageInFront().Name() != "OutputPage";
  return position <= kEditedPage;
}

void THWDialog::BoardHandleChange() {
  exchange_.FollowTo(SelectedBoard(form_));
  FillBoardPage(form_, form_["BoardHandle"].Text());
  inputs_.ReselectRange();
  RefreshDacList(form_);
}

void THWDialog::ComboBox6Change() {
  ApplyDialogLanguage(form_, cardInfo_.GetForm());
  RefreshDacList(form_);
  CardConfigTable(SelectedBoard(form_)).Sprache = SelectedLanguage(form_);
}

void THWDialog::Button1Click() {
  cardInfo_.FillCardInfoForm(GatherCardFacts(SelectedBoard(form_)));
  cardInfo_.ShowModal();
}

void THWDialog::Panel1Click() {
  const std::string address = KX9_WEB_SITE;
  if (!address.empty()) OpenInShell(address);
}

}  // namespace kx9::driver
