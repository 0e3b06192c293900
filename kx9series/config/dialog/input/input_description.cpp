// The page "Eingabe": an input handle type, and one of its channels at a time.

#include "kx9series/config/dialog/descriptions.h"
#include "kx9series/config/dialog/input/input_pages.h"
#include "kx9series/settings/handles.h"
#include "ui/choices.h"

namespace kx9::driver {

using namespace ui;

namespace {

// The page is a full one.
constexpr int kRowGap = 3;

Element TypeAndChannel(InputPages& inputs) {
  const Texts types(std::begin(kInputHandleNames), std::end(kInputHandleNames));
  return Grid({
                  {Label("Label8", "Signalart").Bold(),
                   ComboBox("InputHandle", types).Help(19).Grow().On([&] {
                     inputs.InputHandleChange();
                   }),
                   CheckBox("InterMasCheckBox", "Interrupterfassung")},
                  {CheckBox("cbOnlineLinearization", "Online-Linearisierung").Help(22),
                   Edit("Edit1").Help(22)},
                  {Label("Label19", "spezifische Einstellungen für den Kanal").Bold(),
                   ComboBox("ComboBox12").Help(21).On([&] { inputs.ComboBox12Change(); }),
                   Button("Button5", "alle").On([&] { inputs.Button5Click(); })},
              })
      .Spacing(8, kRowGap);
}

Element CounterGroup(InputPages& inputs) {
  const Element mode =
      ComboBox("ComboBox7",
               {"Impulszähler", "Frequenzzähler", "Periodendauerzähler", "Pulsbreitenzähler",
                "Vorwärts/Rückwärtszähler", "Inkrementalzähler", "SSI-Schnittstelle"})
          .On([&] { inputs.ComboBox7Change(); });
  const Element fields = Grid({
      {Label("Label2", "Zählmodus"), mode.Grow(), Label("Label7", "Startwert"), Edit("Edit4")},
      {Label("Label14", "Frequenz-Auflösung"), ComboBox("ComboBox9", CounterResolutionChoices()),
       Label("Label27", "Flanke"), EdgeList("ComboBox17")},
      {Label("Label15", "Taktart (nur HS-Counter)"),
       ComboBox("ComboBox10", {"extern getaktet", "jede Periode", "interner Zeitgeber"}),
       Label("Label97", "SSI-Takt"), ComboBox("ComboBox32", {"Intern", "Extern"})},
      {Label("Label16", "Interpolation"), ComboBox("ComboBox11", {"1x", "2x", "4x"}),
       Label("Label96", "SSI Bitbreite"), Edit("Edit43", "8")},
      {Label("Label48", "Auflösung des Zeitstempels"),
       ComboBox("ComboBox25", {"s", "ms", "µs", "100 ns"}), Label("Label99", "Taktfreq."),
       ComboBox("ComboBox33", {"500 kHz", "250 kHz", "125 kHz"})},
      {Label("Label28", "Zeitstempel"), ComboBox("ComboBox31", {"Normal", "Bidirektional"}),
       Label("Label98", "ext. Reset"), EdgeList("ComboBox34")},
      {CheckBox("CheckBox15", "Resetimpuls auswerten mit folgender Flanke").Span(3),
       EdgeList("ComboBox38")},
      {CheckBox("CheckBox16", "Bei Messbeginn Zählerstand löschen").Span(3)},
  });
  return Group("GroupBox1", "Zählereinstellungen", {fields.Spacing(10, kRowGap)})
      .Inset({8, 2, 8, 5})
      .Help(21);
}

Element GeneralSheet() {
  const Element oversampling = ComboBox("cbADOversampling", OversamplingChoices());
  const Element fields = Grid({
      {Label("lblADOversampling", "Oversampling"), oversampling.Help(20).Span(2)},
      {CheckBox("InitDAC", "Initialisierung der Analogausgänge").Checked().Pixels(0, 21)},
      {CheckBox("CheckBoxSWadTeil", "Software-AD-Teil"), Label("lblSWadSize", "SW-Blocksize"),
       Edit("EditSWadSize")},
      {CheckBox("CheckBoxMeasStatus", "Mess-Status signalisieren"),
       Label("lblMeasSt", "Dig. Kanal Nr."), Edit("EditMeasSt")},
  });
  return Page("Allgemein", "Allgemein", {fields.Spacing(16, 5)});
}

Element FilterUnits() {
  const auto units = [](std::string group, std::string caption, Element first, Element second) {
    return Group(group, caption, {Row({first.Checked(), second.Disabled()}).Spacing(4, 0)})
        .Inset({8, 0, 4, 4});
  };
  return Row({units("GroupBox6", "Frequenzen", RadioButton("RadioButton3", "absolut"),
                    RadioButton("RadioButton4", "Normfrq.")),
              units("GroupBox5", "Dämpfung", RadioButton("RadioButton1", "dB"),
                    RadioButton("RadioButton2", "Welligkeit"))});
}

Element FilterSheet(InputPages& inputs) {
  const Element kind =
      ComboBox("ComboBox16", FilterKindChoices()).On([&] { inputs.ComboBox16Change(); });
  const Element response =
      ComboBox("ComboBox15", FilterResponseChoices()).On([&] { inputs.ComboBox15Change(); });
  const Element window = ComboBox("ComboBox27", FilterWindowChoices());
  constexpr int kLabelWidth = 16;
  const Element active = Column({CheckBox("CheckBox2", "Filterung aktivieren").Help(20)});
  const Element lists = Grid({
      {Label("Label24", "Filterart").Width(kLabelWidth), kind.Grow(),
       Label("Label23", "Frequenzgang"), response.Help(20).Grow()},
      {Label("Label26", "Entwurfsmethode"), ComboBox("ComboBox26").Width(20),
       Label("Label51", "Fenster"), window},
  });
  const auto number = [](const char* name) { return Edit(name).Width(12).Grow(); };
  const Element numbers = Grid({
      {Label("Label25", "Eckfrequenzen").Width(kLabelWidth), number("Edit2"), number("Edit3"),
       number("Edit16"), number("Edit17")},
      {Label("Label52", "Dämpfung"), number("Edit18"), number("Edit19"),
       Button("Button3", "Preview").Span(2).Grow().On([&] { inputs.Button3Click(); })},
  });
  const Element group = Group("GroupBox2", "Online-Filter",
                              {Row({active.Inset({0, 12, 0, 0}).Grow(), FilterUnits()}),
                               lists.Spacing(8, 4), numbers.Spacing(8, 4)});
  return Page("Filter", "Filter", {group.Inset({8, 0, 8, 6}).Spacing(0, 4).GrowDown()})
      .Inset({4, 4, 4, 4});
}

Element RangeSheet() {
  return Page(
      "TabSheet1", "Eingangsspannungsbereich",
      {Row({Label("Label47", "Eingangsspannungsbereich"), ComboBox("cbADInputRange").Width(20)}),
       Label("Label46", "PGA-Modul nicht vorhanden").Hidden()});
}

Element ControllerSheet() {
  const Element left = Grid({
      {CheckBox("CheckBox6", "Aktiv").Pixels(0, 21).Span(2)},
      {Label("Label78", "Reglerart"), ComboBox("ComboBox28", ControllerTypeChoices()).Grow()},
      {Label("Label58", "P-Anteil"), Edit("Edit20")},
      {Label("Label76", "I-Anteil"), Edit("Edit21")},
      {Label("Label77", "D-Anteil"), Edit("Edit31")},
  });
  const Element right = Grid({
      {Label("Label79", "Gain-Faktor des IST-Wertes"), Edit("Edit32").Grow()},
      {Label("Label80", "Sollwert"), Edit("Edit33")},
      {Label("Label81", "Min-Wert"), Edit("Edit35")},
      {Label("Label82", "Max-Wert"), Edit("Edit34")},
      {Label("Label83", "DA-Kanal"), Edit("Edit36")},
  });
  return Page("TabSheet2", "PID-Regler", {Row({left, right}).Spacing(24, 0)});
}

Element CurveSheet(InputPages& inputs) {
  return Page("TabSheet3", "Kennlinienskalierung",
              {Grid({
                  {CheckBox("CheckBox7", "Kanal mit Kennlinie skalieren").Pixels(0, 21).Span(2)},
                  {Label("Label21", "Datei"),
                   FileField("Edit22", "Button4", [&] { inputs.Button4Click(); })},
                  {Label("Label53", "Anzahl Punkte"), Edit("Edit23").Width(9)},
              })});
}

Element PwmSheet(InputPages& inputs) {
  const Handler modulationClick = [&] { inputs.RadioButton5Click(); };
  const Element modulation =
      Group("GroupBox7", "Modulation",
            {Row({RadioButton("RadioButton5", "Pulsweite").Checked().On(modulationClick),
                  RadioButton("RadioButton6", "Frequenz").On(modulationClick)})});
  const Element left = Grid({
      {CheckBox("CheckBox8", "Aktiv").Pixels(0, 21).Span(2)},
      {Label("Label89", "PWM-Ausgabekanal"), Edit("Edit40").Grow()},
      {modulation.Span(2)},
  });
  const Element right = Grid({
      {Label("Label54", "min. Spannung").Width(25),
       WithUnit(Edit("Edit24"), Label("Label85", "V"))},
      {Label("Label55", "max. Spannung"), WithUnit(Edit("Edit37"), Label("Label86", "V"))},
      {Label("Label56", "min. Puls-Pausen-Verhältnis"),
       WithUnit(Edit("Edit38"), Label("Label87", "%"))},
      {Label("Label84", "max. Puls-Pausen-Verhältnis"),
       WithUnit(Edit("Edit39"), Label("Label88", "%"))},
      {Label("Label90", "Frequenz"), WithUnit(Edit("Edit41"), Label("Label91", "Hz"))},
  });
  return Page("TabSheet4", "PWM", {Row({left, right}).Spacing(24, 0)});
}

}  // namespace

Element DescribeInputPage(InputPages& inputs) {
  const Element sheets =
      Pages("PageControl1", {GeneralSheet(), FilterSheet(inputs), RangeSheet(), ControllerSheet(),
                             CurveSheet(inputs), PwmSheet(inputs)});
  return Page("InputPage", "Eingabe",
              {TypeAndChannel(inputs), CounterGroup(inputs), sheets.Help(20)});
}

}  // namespace kx9::driver
