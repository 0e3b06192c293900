#include "kx9series/config/dialog/input/input_pages.h"

#include "kx9series/config/dialog/input/design_run.h"
#include "kx9series/config/dialog/input/filter_sheet.h"
#include "kx9series/config/dialog/input/input_bindings.h"
#include "kx9series/config/dialog/input/input_rules.h"
#include "kx9series/config/dialog/input/pwm_sheet.h"
#include "kx9series/config/dialog/input/range_sheet.h"
#include "kx9series/config/dialog/selection.h"
#include "kx9series/settings/dialog_model.h"
#include "kx9series/settings/tables.h"
#include "ui/form/prompts.h"

namespace kx9::driver {

TInputTypeBlock& InputPages::Block() const {
  return ChannelSettingsTable(SelectedBoard(form_))[SelectedInputKind(form_)];
}

int32_t InputPages::ChannelAt(int item) const {
  return FindChannelByName(form_["ComboBox12"].Item(item));
}

void InputPages::ListChannels(const ui::Texts& names) {
  form_["ComboBox12"].SetItems(names);
  form_["ListBox2"].SetItems(names);
  MoveTo(0);
}

void InputPages::MoveTo(int item) {
  currentInputItem_ = item;
  form_["ComboBox12"].SetPosition(item);
  form_["ListBox2"].SetPosition(item);
}

void InputPages::SelectInputChannel(std::string_view typeName) {
  form_["InputHandle"].SetPosition(InputHandleIndex(typeName));
  ShowType();
}

// The online linearisation is loaded with the type only: a change of channel leaves it as the user
// has set it, since only an accepted dialog stores it.
void InputPages::ShowType() {
  LoadLinearisation(form_, Block());
  LoadInputChannel();
}

void InputPages::LoadInputChannel() {
  LoadInputFields(form_, Block(), ChannelAt(currentInputItem_));
  SetPwmModulationCaptions(form_);
  EnableForInputType(form_);
}

void InputPages::StoreInputChannel() {
  CorrectPulseRatios(form_);
  StoreInputFields(form_, Block(), ChannelAt(currentInputItem_));
}

std::string InputPages::StoreInputTypeSettings() {
  StoreLinearisation(form_, Block());
  return form_["InputHandle"].Text();
}

void InputPages::ReselectRange() {
  if (form_["cbADInputRange"].Position() >= 0) return;
  LoadRange(Block().Channels[ChannelAt(currentInputItem_)], form_);
}

void InputPages::ChangeChannel(int item) {
  StoreInputChannel();
  MoveTo(item);
  LoadInputChannel();
}

void InputPages::Button5Click() {
  CorrectPulseRatios(form_);
  for (const std::string& name : form_["ComboBox12"].Items()) {
    StoreInputFields(form_, Block(), FindChannelByName(name));
  }
  LoadInputChannel();
}

void InputPages::ComboBox7Change() { UpdateCounterControls(form_); }

void InputPages::TriggerChange() { EnableForInputType(form_); }

void InputPages::ComboBox16Change() { ListDesignMethods(form_, SelectedFilterKind(form_)); }

void InputPages::ComboBox15Change() { UpdateFourthCorner(form_, savedCorner4Text_); }

void InputPages::Button3Click() { RunFilterDesign(form_, previewSampleRateText_); }

void InputPages::Button4Click() {
  const auto file = ui::ChooseFile({.title = "Skalierungsdatei wählen",
                                    .filter = "Textdateien|*.txt|Alle Dateien|*.*",
                                    .defaultExtension = "txt"});
  if (file) form_["Edit22"].SetText(*file);
}

void InputPages::RadioButton5Click() { SetPwmModulationCaptions(form_); }

}  // namespace kx9::driver
