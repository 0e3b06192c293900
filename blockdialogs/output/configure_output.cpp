/*
 * Runs the output block's dialog on a copy of its record. Controls are filled from the copy when
 * the dialog opens or when the channel, kind or card changes, and the channel's controls are
 * stored back before another channel or kind takes them over. The kind in the copy decides which
 * frequency `Edit1` stands for, so it has to change after the old frequency is stored and before
 * the new one is loaded. OK stores everything and then hands the copy back in one assignment.
 */
#include "blockdialogs/output/configure_output.h"

#include "blockdialogs/number_formats.h"
#include "blockdialogs/output/converter_panels.h"
#include "blockdialogs/signal_form.h"

namespace kx9::dialogs {
namespace {

using namespace ui;

constexpr double kHertzPerKilohertz = 1000.0;

// Has to stand above kGeneratorFields, which takes it over while both are initialised in the order
// of this file.
const NumberFormat kGeneratorNumber = FixedSingle(6, 2);

using Block = Binding<OutputSignalDefinition>;
// Has a name of its own because MesskarteChange reloads this one field without touching the
// others.
const Block kRange = Block::Choice("RadioButton3", "RadioButton4", &OutputSignalDefinition::range);
const Block kBlockFields[] = {
    Block::Position("Signalart", &OutputSignalDefinition::kind),
    Block::Position("ComboBox3", &OutputSignalDefinition::clockMode),
    Block::Position("ComboBox11", &OutputSignalDefinition::triggerEdge),
    Block::Choice("RadioButton1", "RadioButton2", &OutputSignalDefinition::daWidth),
    kRange,
};

// Kept out of kBlockFields because the generator's frequency uses the same two controls.
// LoadFrequency and StoreFrequency choose between the two owners.
const Block kBlockFrequency[] = {
    Block::Number("Edit1", &OutputSignalDefinition::frequency, FixedSingle(10, 4)),
    Block::Position("ComboBox1", &OutputSignalDefinition::frequencyUnit),
};

using Generator = Binding<SignalGeneratorEntry>;
const Generator kGeneratorFields[] = {
    Generator::Position("ComboBox2", &SignalGeneratorEntry::waveform),
    Generator::Number("Edit2", &SignalGeneratorEntry::amplitude, kGeneratorNumber),
    Generator::Number("Edit3", &SignalGeneratorEntry::offset, kGeneratorNumber),
    Generator::Number("Edit4", &SignalGeneratorEntry::phase, kGeneratorNumber),
};

double HertzPerUnit(const Control& units) {
  const bool kilohertz = SignalFrequencyUnit{units.Position()} == SignalFrequencyUnit::kKilohertz;
  return kilohertz ? kHertzPerKilohertz : 1.0;
}

// PWM counts as one channel. The default covers the analog output and the generator, and also a
// number that is no known kind.
int ChannelCount(const CardInfoHead& card, OutputSignalKind kind) {
  switch (kind) {
    case OutputSignalKind::kDigital: return card.ttlLines.count;
    case OutputSignalKind::kPwm: return 1;
    default: return card.analogOutputs.count;
  }
}

}  // namespace

TConfigureOutput::TConfigureOutput(OutputSignalDefinition& blockRecord)
    : blockRecord_(blockRecord), record_(blockRecord) {
  Block::Load(kBlockFields, record_, form_);
  ShowFirstWhereUnset(form_, {"Signalart", "ComboBox3", "ComboBox11"});
  // The list now has a valid position even if the stored kind was outside it, so the copy has to
  // follow. A stored kind of 9 selects none of the four entries, is shown as entry 0 and becomes
  // kind 0 here.
  record_.kind = OutputSignalKind{form_["Signalart"].Position()};
  for (int channel = 0; channel < kOutputSignalChannels; ++channel) {
    channels_.SetSelected(channel, record_.selected[channel] == 1);
  }
  LoadGeneratorChannel();
  MesskarteChange();
}

// Runs as the initialiser of form_, before channels_ and cards_ exist. It may therefore hand out
// form_ and `this` for the handlers, but must not use those members itself.
FormDescription TConfigureOutput::Describe() {
  const Texts kinds = {"Analog Aus", "Digital Aus", "Pulsbreitenausgabe (PWM)",
                       "Funktionsgenerator"};
  const Element head = Row({
      SignalGroup(
          kinds, [this] { MesskarteChange(); }, [this] { SignalartChange(); }),
      ClockGroup("ComboBox3"),
  });
  const Element buttons = ChannelButtons::Describe(kOutputSignalChannels,
                                                   [this](int channel) { SelectChannel(channel); });
  const Element terminals = Group("", "Klemmstellen", {buttons, SettingsRow()}).Spacing(0, 8);
  return SignalForm(form_, {head, terminals, ConverterPanels()}, [this] { Button2Click(); });
}

Element TConfigureOutput::SettingsRow() {
  const Texts waveforms = {"Sinus", "Rechteck", "Dreieck", "Sägezahn", "Impuls", "Rauschen"};
  const Element waveform = Grid({
      {Label("WaveformLabel", "Funktion"),
       ComboBox("ComboBox2", waveforms).On([this] { ComboBox2Change(); })},
      {Label("Takt", "Frequenz").Width(20),
       Row({NumberEdit("Edit1"), ComboBox("ComboBox1", {"Hz", "kHz"})}).Spacing(4, 0)},
  });
  const Element levels = Grid({
      {Label("", "Amplitude"), NumberEdit("Edit2", "V")},
      {Label("", "Offset"), NumberEdit("Edit3", "V")},
      {Label("", "Phase"), NumberEdit("Edit4", "°")},
  });
  return Row({waveform, Panel("Levels", {levels}), ModulationGroup()}).Spacing(20, 0);
}

// On a Tervano card the range buttons return to the value in the copy, which stays as the dialog
// opened with it until OK stores the block's fields.
void TConfigureOutput::MesskarteChange() {
  ShowConverters(form_, cards_);
  if (cards_.Chosen().info.IsTervano()) kRange.load(record_, form_);
  ApplyEnablingRules();
}

// Stores under the old kind, then loads under the new one. Going from generator to PWM with "50"
// Hz in `Edit1`, the 50 goes to the current channel's generator entry, and the field then shows
// the block's own frequency. If the store throws, record_.kind is still the old kind and matches
// the list.
void TConfigureOutput::SignalartChange() {
  Control& kinds = form_["Signalart"];
  const int chosen = kinds.Position();
  // When a text is refused, the list must go on naming the kind that can edit it.
  kinds.SetPosition(static_cast<int>(record_.kind));
  StoreGeneratorChannel();
  kinds.SetPosition(chosen);
  record_.kind = OutputSignalKind{chosen};
  LoadFrequency();
  ApplyEnablingRules();
}

void TConfigureOutput::ApplyEnablingRules() {
  const bool pwm = record_.kind == OutputSignalKind::kPwm;
  const bool generator = record_.kind == OutputSignalKind::kGenerator;
  channels_.SetAvailableCount(ChannelCount(cards_.Chosen().info, record_.kind));
  form_["Takt"].SetText(pwm ? "PWM Grundfrequenz" : "Frequenz");
  form_.SetEnabled({"Takt", "Edit1", "ComboBox1"}, pwm || generator);
  form_.SetEnabled({"ModulationGroup"}, pwm);
  form_.SetEnabled({"WaveformLabel", "ComboBox2", "Levels"}, generator);
  // Comes after the enabling of "Levels", because the phase field in that panel depends on the
  // waveform as well.
  ComboBox2Change();
}

// Only a sine has a phase.
void TConfigureOutput::ComboBox2Change() {
  const SignalWaveform waveform{form_["ComboBox2"].Position()};
  form_["Edit4"].SetEnabled(waveform == SignalWaveform::kSine);
}

// A click on another channel just makes it the current one; a click on the current channel
// switches its selection on or off. The store comes before SetCurrent, so a refused text leaves
// the dialog at the channel that holds it.
void TConfigureOutput::SelectChannel(int channel) {
  if (channel == channels_.Current()) {
    channels_.SetSelected(channel, !channels_.IsSelected(channel));
    record_.selected[channel] = channels_.IsSelected(channel);
  }
  StoreGeneratorChannel();
  channels_.SetCurrent(channel);
  LoadGeneratorChannel();
  ApplyEnablingRules();
}

void TConfigureOutput::LoadGeneratorChannel() {
  const int channel = channels_.Current();
  Generator::Load(kGeneratorFields, record_.generators[channel], form_);
  // Channels from kModulationChannels on have no modulation entry and show pulse width. The order
  // of the test keeps the index inside the array.
  const bool pulseWidth =
      channel >= kModulationChannels || record_.modulation[channel] == PwmModulation::kPulseWidth;
  form_[pulseWidth ? "RadioButton5" : "RadioButton6"].SetChecked(true);
  LoadFrequency();
}

void TConfigureOutput::StoreGeneratorChannel() {
  const int channel = channels_.Current();
  Generator::Store(kGeneratorFields, form_, record_.generators[channel]);
  if (channel < kModulationChannels) {
    record_.modulation[channel] =
        form_["RadioButton6"].Checked() ? PwmModulation::kFrequency : PwmModulation::kPulseWidth;
  }
  StoreFrequency();
}

// Generator entries hold hertz without a unit, so the unit is picked from the size: 2500 is shown
// as 2.5 kHz, while exactly 1000 stays 1000 Hz.
void TConfigureOutput::LoadFrequency() {
  if (record_.kind != OutputSignalKind::kGenerator) {
    return Block::Load(kBlockFrequency, record_, form_);
  }
  const double hertz = record_.generators[channels_.Current()].frequency;
  const auto unit =
      hertz > kHertzPerKilohertz ? SignalFrequencyUnit::kKilohertz : SignalFrequencyUnit::kHertz;
  // The unit must be set before the number is shown, since HertzPerUnit reads the divisor from
  // this list.
  form_["ComboBox1"].SetPosition(static_cast<int>(unit));
  kGeneratorNumber.Show(hertz / HertzPerUnit(form_["ComboBox1"]), form_["Edit1"]);
}

// The reverse of LoadFrequency: for the generator, 2.5 with kHz selected is stored as 2500.
void TConfigureOutput::StoreFrequency() {
  if (record_.kind != OutputSignalKind::kGenerator) {
    return Block::Store(kBlockFrequency, form_, record_);
  }
  record_.generators[channels_.Current()].frequency =
      kGeneratorNumber.Value(form_["Edit1"]) * HertzPerUnit(form_["ComboBox1"]);
}

// The number fields are read before blockRecord_ is assigned, so a refused text leaves the block's
// record untouched and the dialog open. In generator mode a newly typed frequency goes both to the
// current channel's entry and, with its unit, to the block.
void TConfigureOutput::Button2Click() {
  StoreGeneratorChannel();
  // A frequency that was just typed is the block's too, whatever the kind.
  if (!form_["Edit1"].UneditedNumber()) Block::Store(kBlockFrequency, form_, record_);
  Block::Store(kBlockFields, form_, record_);
  record_.card = cards_.ChosenNumber();
  record_.confirmed = 1;
  blockRecord_ = record_;
  form_.Close();
}

}  // namespace kx9::dialogs
