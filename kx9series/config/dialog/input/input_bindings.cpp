#include "kx9series/config/dialog/input/input_bindings.h"

#include <vector>

#include "common/converter_codes.h"
#include "kx9series/config/dialog/input/filter_sheet.h"
#include "kx9series/config/dialog/input/range_sheet.h"
#include "kx9series/config/dialog/input/trigger_controls.h"
#include "kx9series/config/dialog/number_formats.h"
#include "kx9series/config/dialog/selection.h"
#include "kx9series/settings/tables.h"

namespace kx9::driver {
namespace {

const ui::NumberFormat kInteger = IntegerFormat();
const ui::NumberFormat kLevel = FixedFormat(2, 6);
const ui::NumberFormat kControllerPart = FixedFormat(4, 11);

// Kept as a code and shown in volts.
const ui::NumberFormat kThreshold = {
    .write = [](double code) { return FormatFixed(CodeToVolts12(RoundToInt(code)), 4, 4); },
    .read = [](const std::string& volts) { return VoltsToCode12(StrToFloatComma(volts)); },
};

using Board = ui::Binding<TCardConfig>;
const Board kBoardFields[] = {
    Board::Flag("CheckBoxSWadTeil", &TCardConfig::SwAdTeil),
    Board::Number("EditSWadSize", &TCardConfig::SwAdSize, kInteger),
    Board::Flag("CheckBoxMeasStatus", &TCardConfig::MeasStatus),
    Board::Number("EditMeasSt", &TCardConfig::StateChannelNr, kInteger),
};

using Block = ui::Binding<TInputTypeBlock>;
const Block kLinearisationFields[] = {
    Block::Flag("cbOnlineLinearization", &TInputTypeBlock::Maskierung),
    Block::Text("Edit1", &TInputTypeBlock::datname),
};
const Block kBlockFields[] = {
    Block::Position("ComboBox10", &TInputTypeBlock::extTakt),
    Block::Flag("CheckBox27", &TInputTypeBlock::ActTrig),
    Block::Flag("CheckBox4", &TInputTypeBlock::WfST),
    Block::Number(kStartTrigger.extraValues.edit, &TInputTypeBlock::PreTrig, kInteger),
    Block::Number(kStopTrigger.extraValues.edit, &TInputTypeBlock::PostTrig, kInteger),
};

using Channel = ui::Binding<TInputChannelConfig>;
const Channel kChannelFields[] = {
    Channel::Position("ComboBox7", &TInputChannelConfig::Zaehlart),
    Channel::Number("Edit4", &TInputChannelConfig::Counter, kInteger),
    Channel::Position("ComboBox9", &TInputChannelConfig::Aufloesung),
    Channel::Position("ComboBox17", &TInputChannelConfig::extFlanke),
    Channel::Flag("CheckBox15", &TInputChannelConfig::InkrHWRst),
    Channel::Position("ComboBox38", &TInputChannelConfig::InkrHWRstFln),
    Channel::Flag("CheckBox16", &TInputChannelConfig::InkrSWRst),
    Channel::Position("ComboBox11", &TInputChannelConfig::InkrInter),
    Channel::Position("ComboBox25", &TInputChannelConfig::IkrTRes),
    Channel::Position("ComboBox31", &TInputChannelConfig::IkrTDir),
    Channel::Position("ComboBox32", &TInputChannelConfig::SSIClk),
    Channel::Number("Edit43", &TInputChannelConfig::SSI, kInteger),
    Channel::Position("ComboBox34", &TInputChannelConfig::SSIRes),
    Channel::Position("ComboBox33", &TInputChannelConfig::SSIFrq),

    Channel::Position("cbADOversampling", &TInputChannelConfig::Oversmpl),
    {LoadRange, StoreRange},

    Channel::Flag("CheckBox2", &TInputChannelConfig::FltEn),
    Channel::Position("ComboBox16", &TInputChannelConfig::FltMds),
    Channel::Position("ComboBox15", &TInputChannelConfig::FltArt),
    Channel::Number("Edit2", &TInputChannelConfig::Frq0, kInteger),
    Channel::Number("Edit3", &TInputChannelConfig::Frq1, kInteger),
    Channel::Number("Edit16", &TInputChannelConfig::Frq2, kInteger),
    {LoadFourthCorner, StoreFourthCorner},
    Channel::Position("ComboBox26", &TInputChannelConfig::Entwrf),
    Channel::Position("ComboBox27", &TInputChannelConfig::FltPrm0),
    Channel::Number("Edit18", &TInputChannelConfig::Dldmpf, kInteger),
    Channel::Number("Edit19", &TInputChannelConfig::Spdmpf, kInteger),
    Channel::Choice("RadioButton1", "RadioButton2", &TInputChannelConfig::Dmpf),
    Channel::Choice("RadioButton3", "RadioButton4", &TInputChannelConfig::FrqUnt),

    Channel::Text("Edit22", &TInputChannelConfig::Knldt),
    Channel::Number("Edit23", &TInputChannelConfig::Knlpkt, kInteger),
    Channel::Flag("CheckBox7", &TInputChannelConfig::Knlakt),

    Channel::Flag("CheckBox8", &TInputChannelConfig::PWAkt),
    Channel::Number("Edit24", &TInputChannelConfig::V_Min, kLevel),
    Channel::Number("Edit37", &TInputChannelConfig::V_Max, kLevel),
    Channel::Number("Edit38", &TInputChannelConfig::PPVMin, kInteger),
    Channel::Number("Edit39", &TInputChannelConfig::PPVMax, kInteger),
    Channel::Number("Edit40", &TInputChannelConfig::OPWMKl, kInteger),
    Channel::Choice("RadioButton5", "RadioButton6", &TInputChannelConfig::OPoF),
    Channel::Number("Edit41", &TInputChannelConfig::PWHz, kInteger),
};

using Pid = ui::Binding<TPidEntry>;
const Pid kPidFields[] = {
    Pid::Flag("CheckBox6", &TPidEntry::PIDAktiv),
    Pid::Number("Edit20", &TPidEntry::PIDP, kControllerPart),
    Pid::Number("Edit21", &TPidEntry::PIDI, kControllerPart),
    Pid::Number("Edit31", &TPidEntry::PIDD, kControllerPart),
    Pid::Position("ComboBox28", &TPidEntry::PIDRegler),
    Pid::Number("Edit32", &TPidEntry::PIDGain, kLevel),
    Pid::Number("Edit33", &TPidEntry::PIDSoll, kLevel),
    Pid::Number("Edit35", &TPidEntry::PIDMin, kLevel),
    Pid::Number("Edit34", &TPidEntry::PIDMax, kLevel),
    Pid::Number("Edit36", &TPidEntry::PIDDA, kInteger),
};

using Trigger = ui::Binding<TriggerSettings>;
std::vector<Trigger> TriggerFields(const TriggerControls& names) {
  return {
      Trigger::Flag(names.active, &TriggerSettings::Akt),
      Trigger::Position(names.kind, &TriggerSettings::Typ),
      Trigger::Position(names.target.control, &TriggerSettings::Mess),
      Trigger::Number(names.threshold1.control, &TriggerSettings::Val1, kThreshold),
      Trigger::Number(names.threshold2.control, &TriggerSettings::Val2, kThreshold),
      Trigger::Flag(names.armedFromStart, &TriggerSettings::AbSta),
      Trigger::Flag(names.setsTtlBit, &TriggerSettings::UseTTL),
      Trigger::Number(names.terminal.edit, &TriggerSettings::Klem, kInteger),
      Trigger::Position(names.firedLevel.list, &TriggerSettings::TTLFla),
      Trigger::Position(names.startLevel.list, &TriggerSettings::StartL),
  };
}

}  // namespace

void LoadInputFields(ui::Form& form, const TInputTypeBlock& block, int32_t channel) {
  Board::Load(kBoardFields, CardConfigTable(SelectedBoard(form)), form);
  Block::Load(kBlockFields, block, form);
  // The stored method is a position in the list of its own kind of filter.
  ListDesignMethods(form, block.Channels[channel].FltMds);
  Channel::Load(kChannelFields, block.Channels[channel], form);
  Pid::Load(kPidFields, block.Pid[channel], form);

  const TTriggerEntry& triggers = block.Triggers[channel];
  Trigger::Load(TriggerFields(kStartTrigger), triggers.Sta, form);
  Trigger::Load(TriggerFields(kStopTrigger), triggers.Sto, form);
  form["CheckBox26"].SetChecked(triggers.Retrig != 0);
}

void StoreInputFields(const ui::Form& form, TInputTypeBlock& block, int32_t channel) {
  Board::Store(kBoardFields, form, CardConfigTable(SelectedBoard(form)));
  Block::Store(kBlockFields, form, block);
  Channel::Store(kChannelFields, form, block.Channels[channel]);
  Pid::Store(kPidFields, form, block.Pid[channel]);

  TTriggerEntry& triggers = block.Triggers[channel];
  Trigger::Store(TriggerFields(kStartTrigger), form, triggers.Sta);
  Trigger::Store(TriggerFields(kStopTrigger), form, triggers.Sto);
  triggers.Retrig = form["CheckBox26"].Checked();
}

void LoadLinearisation(ui::Form& form, const TInputTypeBlock& block) {
  Block::Load(kLinearisationFields, block, form);
}

void StoreLinearisation(const ui::Form& form, TInputTypeBlock& block) {
  Block::Store(kLinearisationFields, form, block);
}

}  // namespace kx9::driver
