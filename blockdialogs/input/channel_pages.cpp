#include "blockdialogs/input/channel_pages.h"

#include "blockdialogs/input/filter_preview.h"
#include "blockdialogs/signal_form.h"
#include "common/filter_design/design_records.h"
#include "ui/choices.h"

namespace kx9::dialogs {
namespace {

using namespace ui;

constexpr int kColumnGap = 20;
constexpr int kRowGap = 8;

Element SideBySide(Elements columns) { return Row(std::move(columns)).Spacing(kColumnGap, 0); }

Element ChannelPage(std::string name, std::string caption, Elements rows) {
  return Page(std::move(name), std::move(caption), std::move(rows)).Spacing(0, kRowGap);
}

Element GeneralPage() {
  const Element settings = Grid({
      {Label("OversamplingLabel", "Oversampling"), ComboBox("Oversampling", OversamplingChoices())},
      {Label("FlankeLabel", "Zählflanke"), EdgeList("Flanke")},
      {Label("PresetLabel", "Zähler-Preset"), NumberEdit("Edit2")},
      {Label("InterpolationLabel", "Interpolation"),
       ComboBox("ComboBox12", {"1x Interpolation", "2x Interpolation", "4x Interpolation"})},
      {Label("ResetEdgeLabel", "Flanke des Reset-Impulses"), EdgeList("ComboBox13")},
      {CheckBox("CheckBox18", "Reset-Impuls auswerten").Span(2)},
      {CheckBox("CheckBox17", "Bei Messbeginn Zählerstand löschen").Span(2)},
  });
  const Element choices = Row({
      RadioGroup("RadioGroup2", "Verstärkung", {"1x (kein Gain)", "2x", "4x", "8x"}),
      RadioGroup("RadioGroup6", "Bipolar/Unipolar", {"Unipolar (0..10V)", "Bipolar (-10..10V)"}),
      RadioGroup("RadioGroup1", "Zählerauflösung", CounterResolutionChoices()),
  });
  return ChannelPage("GeneralPage", "Allgemein",
                     {SideBySide({Column({choices}), settings.Grow()})});
}

// The method keeps its position as far as the other class has one there.
void ComboBox14Change(Form& form) {
  const int method = form["ComboBox16"].Position();
  ListDesignMethods(form);
  form["ComboBox16"].SetPosition(method);
  ShowFirstWhereUnset(form, {"ComboBox16"});
}

Element FilterPage(Form& form) {
  const Element design = Grid({
      {Label("", "Filterart"),
       ComboBox("ComboBox14", FilterKindChoices()).On([&] { ComboBox14Change(form); })},
      {Label("", "Filtertyp"), ComboBox("ComboBox15", FilterResponseChoices())},
      {Label("", "Methode"), ComboBox("ComboBox16")},
      {Label("", "Fenster"), ComboBox("ComboBox17", FilterWindowChoices())},
  });
  const Element corners = Grid({
      {Label("", "Eckfrequenz 1"), NumberEdit("Edit1", "Hz")},
      {Label("", "Eckfrequenz 2"), NumberEdit("Edit9", "Hz")},
      {Label("", "Eckfrequenz 3"), NumberEdit("Edit10", "Hz")},
      {Label("", "Eckfrequenz 4"), NumberEdit("Edit13", "Hz")},
  });
  const Element attenuations = Grid({
      {Label("", "Sperrdämpfung"), NumberEdit("Edit14", "dB")},
      {Label("", "Durchlassdämpfung"), NumberEdit("Edit15", "dB")},
      {Row({RadioGroup("RadioGroup4", "Frequenzen", {"absolut"}),
            RadioGroup("RadioGroup3", "Dämpfung", {"dB"})})
           .Span(2)},
  });
  return ChannelPage("FilterPage", "Filter",
                     {SideBySide({CheckBox("CheckBox21", "Filter aktiv"),
                                  CheckBox("CheckBox19", "Filter auf diesem Kanal aktivieren")}),
                      SideBySide({design, corners, attenuations}),
                      Row({Spring(), Button("SpeedButton65", "Vorschau...").On([&] {
                             SpeedButton65Click(form);
                           })})});
}

Element FftPage() {
  const Element transform = Grid({
      {Label("", "Berechnung"), ComboBox("ComboBox18", {"Fast Fourier Transf. (FFT)"}).Selected(0)},
      {Label("", "Punkte"), ComboBox("ComboBox19", {"256", "512", "1024", "2048", "4096"})},
      {Label("", "Spektrum"), ComboBox("ComboBox20", {"FFT Betrag", "RMS Spektrum", "Powerspektrum",
                                                      "Real/Imaginärteil", "Phasenspektrum"})},
      {Label("", "Schrittweite"), NumberEdit("Edit17")},
  });
  const Element weighting = Grid({
      {Label("", "Faktor"), NumberEdit("Edit16")},
      {Label("", "Fenster"), ComboBox("ComboBox21", {"Hanning", "Hamming", "Blackman", "Kaiser",
                                                     "Barret", "Dolph-Tschebyscheff"})},
      {Label("", "Beta-Faktor"), NumberEdit("Edit18")},
  });
  const Element parameter = RadioGroup("RadioGroup5", "Parameter", {"Verstärkung", "Fenster"});
  return ChannelPage(
      "FftPage", "FFT",
      {SideBySide({CheckBox("CheckBox22", "Onlineberechnungen aktivieren"),
                   CheckBox("CheckBox20", "Onlineberechnung auf diesem Kanal aktivieren")}),
       SideBySide({transform, Column({parameter}), weighting})});
}

Element PwmPage(Form& form) {
  // The labels keep their room, so that nothing moves when the modulation changes.
  constexpr int kLabelWidth = 26;
  const Element fields = Grid({
      {Label("", "min. Spannung"), NumberEdit("Edit24", "V"),
       Label("PwmMinimumLabel", "").Width(kLabelWidth),
       NumberEdit("Edit38", "%", "PwmMinimumUnit")},
      {Label("", "max. Spannung"), NumberEdit("Edit37", "V"), Label("PwmMaximumLabel", ""),
       NumberEdit("Edit39", "%", "PwmMaximumUnit")},
      {Label("", "PWM-Ausgabekanal"), NumberEdit("Edit40"), Label("PwmFixedLabel", ""),
       NumberEdit("Edit41", "Hz", "PwmFixedUnit")},
  });
  return ChannelPage("PwmPage", "PWM",
                     {CheckBox("CheckBox23", "Aktiv"),
                      SideBySide({ModulationGroup([&] { RadioButton5Click(form); }), fields})});
}

Element CurvePage() {
  constexpr int kLongestName = sizeof SignalCurveEntry{}.fileName.characters;
  return ChannelPage("CurvePage", "Kennlinie ",
                     {CheckBox("CheckBox24", "Kanal mit Kennlinie skalieren"),
                      Grid({
                          {Label("", "Datei"), Edit("Edit42").MaxLength(kLongestName).Grow()},
                          {Label("", "Anzahl Punkte"), NumberEdit("Edit23")},
                      })});
}

Element PidPage() {
  const Element controller = Grid({
      {Label("", "Reglerart"), ComboBox("ComboBox28", ControllerTypeChoices())},
      {Label("", "P-Anteil"), NumberEdit("Edit20")},
      {Label("", "I-Anteil"), NumberEdit("Edit21")},
      {Label("", "D-Anteil"), NumberEdit("Edit31")},
  });
  const Element input = Grid({
      {Label("", "Gain-Faktor des IST-Wertes"), NumberEdit("Edit32")},
      {Label("", "Sollwert"), NumberEdit("Edit33", "V")},
  });
  const Element output = Grid({
      {Label("", "Min-Wert"), NumberEdit("Edit35", "V")},
      {Label("", "Max-Wert"), NumberEdit("Edit34", "V")},
      {Label("", "DA-Kanal"), NumberEdit("Edit36")},
  });
  return ChannelPage("PidPage", "PID-Regler",
                     {CheckBox("CheckBox25", "Aktiv"), SideBySide({controller, input, output})});
}

}  // namespace

Element ChannelPages(Form& form) {
  return Pages("PageControl2",
               {GeneralPage(), FilterPage(form), FftPage(), PwmPage(form), CurvePage(), PidPage()});
}

void ShowControlsOfKind(Form& form, InputSignalKind kind) {
  using enum InputSignalKind;
  form.SetVisible({"OversamplingLabel", "Oversampling", "RadioGroup6"}, IsAnalog(kind));
  form.SetVisible({"FlankeLabel", "Flanke"}, IsCounter(kind));
  form.SetVisible({"RadioGroup1", "PresetLabel", "Edit2"},
                  IsCounter(kind) && kind != kUpDownCounter);
  form.SetEnabled({"RadioGroup1"}, kind == kFrequency);
  form.SetEnabled({"PresetLabel", "Edit2"}, kind == kPulseCounter);
  form.SetVisible({"InterpolationLabel", "ComboBox12", "ResetEdgeLabel", "ComboBox13", "CheckBox17",
                   "CheckBox18"},
                  kind == kIncrementalEncoder);
}

void ListDesignMethods(Form& form) {
  const bool isIir = DesignKind{form["ComboBox14"].Position()} == DesignKind::kIir;
  form["ComboBox16"].SetItems(isIir ? IirMethodChoices()
                                    : Texts{"Fenstermethode", "Frequenzmethode", "Remez-Methode"});
}

void RadioButton5Click(Form& form) {
  constexpr struct {
    const char* label;
    const char* forPulseWidth;
    const char* forFrequency;
  } kCaptions[] = {
      {"PwmMinimumLabel", "min. Puls-Pausen-Verhältnis", "min. Frequenz"},
      {"PwmMaximumLabel", "max. Puls-Pausen-Verhältnis", "max. Frequenz"},
      {"PwmFixedLabel", "Frequenz", "Pulspausenverhältn."},
      {"PwmMinimumUnit", "%", "Hz"},
      {"PwmMaximumUnit", "%", "Hz"},
      {"PwmFixedUnit", "Hz", "%"},
  };
  const bool pulseWidth = form["RadioButton5"].Checked();
  for (const auto& row : kCaptions) {
    form[row.label].SetText(pulseWidth ? row.forPulseWidth : row.forFrequency);
  }
}

}  // namespace kx9::dialogs
