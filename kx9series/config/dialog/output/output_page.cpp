#include "kx9series/config/dialog/output/output_page.h"

#include <windows.h>

#include "common/win32/message_box.h"
#include "kx9series/card/card_table.h"
#include "kx9series/config/dialog/captions/phrases.h"
#include "kx9series/config/dialog/number_formats.h"
#include "kx9series/config/dialog/output/dac_list.h"
#include "kx9series/config/dialog/output/dat_channels.h"
#include "kx9series/config/dialog/output/output_rules.h"
#include "kx9series/config/dialog/selection.h"
#include "kx9series/settings/tables.h"

namespace kx9::driver {
namespace {

constexpr double kHighestAmplitude = 10.0;

const ui::NumberFormat kInteger = IntegerFormat();
const ui::NumberFormat kNumber = FixedFormat(6, 2);

using Type = ui::Binding<TOutputData>;
const Type kTypeFields[] = {
    Type::Number("edtOFG_SampleRate", &TOutputData::Frequenz, kInteger),
    Type::Flag("btPWM100NS", &TOutputData::PWM100ns),
};

using Channel = ui::Binding<TBlockOutputChannel>;
const Channel kChannelFields[] = {
    Channel::Number("edtOFG_NumberOfValues", &TBlockOutputChannel::NumberOfValues, kInteger),
    Channel::Position("ComboBox19", &TBlockOutputChannel::Funktion),
    Channel::Number("edtOFG_Multiplier", &TBlockOutputChannel::Multi, kInteger),
    Channel::Number("edtOFG_Amplitude", &TBlockOutputChannel::Ampl, kNumber),
    Channel::Number("Edit9", &TBlockOutputChannel::Phase, kNumber),
    Channel::Number("Edit10", &TBlockOutputChannel::Offs, kNumber),
    Channel::Text("edtDFS_DataFileName", &TBlockOutputChannel::HDatNam),
    Channel::Position("cbbDFS_DataChannelName", &TBlockOutputChannel::Dat_Kanal),
    Channel::Flag("CheckBox3", &TBlockOutputChannel::SnglSht),

    Channel::Number("Edit5", &TBlockOutputChannel::PWMArr, kNumber),
    Channel::Choice("RadioButton7", "RadioButton8", &TBlockOutputChannel::PWMOrFM),
    Channel::Position("ComboBox14", &TBlockOutputChannel::PWMDiv),

    Channel::Position("RadioGroup1", &TBlockOutputChannel::OnlTyp),
    Channel::Number("Edit42", &TBlockOutputChannel::OnlKlm, kInteger),
};

// A generator that was never set up would be silent.
void GiveWorkingValues(TOutputData& block, TFunktionsgenerator& generator) {
  if (block.Frequenz < 1) block.Frequenz = 1000;
  if (generator.NumberOfValues == 0) generator.NumberOfValues = block.Frequenz / 10;
  if (generator.Multi == 0) generator.Multi = 1;
  if (generator.Ampl == 0) generator.Ampl = 5.0;
}

void CorrectAmplitude(ui::Form& form) {
  ui::Control& amplitude = form["edtOFG_Amplitude"];
  if (kNumber.Value(amplitude) <= kHighestAmplitude) return;
  MessageBeep(MB_OK);
  kNumber.Show(kHighestAmplitude, amplitude);
  ShowMessage(Translate(form, phrase::kAmplitudeTooHigh));
}

}  // namespace

TOutputData& OutputPage::Block() const {
  return OutputSettingsTable(SelectedBoard(form_))[SelectedOutputKind(form_)];
}

void OutputPage::ListChannels(const ui::Texts& names) {
  currentOutputItem_ = 0;
  form_["ComboBox8"].SetItems(names);
  form_["ComboBox8"].SetPosition(currentOutputItem_);
}

void OutputPage::SelectOutputChannel(std::string_view typeName) {
  form_["OutputHandle"].SetPosition(OutputHandleIndex(typeName));
  LoadOutputChannel();
  EnableForOutputType(form_);
  RefreshDacList(form_);
  form_["btPWM100NS"].SetEnabled(CardSettings(SelectedBoard(form_)).IsTervanoInterface());
}

void OutputPage::LoadOutputChannel() {
  TOutputData& block = Block();
  TBlockOutputChannel& channel = block.Channels[currentOutputItem_];
  GiveWorkingValues(block, channel);
  Type::Load(kTypeFields, block, form_);
  Channel::Load(kChannelFields, channel, form_);
  SetPwmOutputCaption(form_);

  if (SelectedOutputKind(form_) == OutputKind::kAnalogFunction) {
    ListDatChannels(form_, channel.Dat_Kanal);
  }
  ShowDatValueCount(form_);
}

void OutputPage::StoreOutputChannel() {
  CorrectAmplitude(form_);
  Type::Store(kTypeFields, form_, Block());
  Channel::Store(kChannelFields, form_, Block().Channels[currentOutputItem_]);
}

std::string OutputPage::StoreOutputTypeSelection() {
  StoreOutputChannel();
  return form_["OutputHandle"].Text();
}

void OutputPage::ComboBox8Change() {
  StoreOutputChannel();
  currentOutputItem_ = form_["ComboBox8"].Position();
  OutputHandleChange();
}

void OutputPage::ComboBox19Change() { EnableForOutputType(form_); }

void OutputPage::RadioButton7Click() { SetPwmOutputCaption(form_); }

void OutputPage::DAFunktionsGeneratorFileDlgBtnClick() { ChooseDatFile(form_); }

void OutputPage::cbbDFS_DataChannelNameChange() { ShowDatValueCount(form_); }

void OutputPage::Button2Click() { TakeTimeBase(form_); }

}  // namespace kx9::driver
