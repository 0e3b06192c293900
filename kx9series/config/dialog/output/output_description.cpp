// The page "Ausgabe": an output handle type, and one of its channels at a time.

#include "kx9series/config/dialog/descriptions.h"
#include "kx9series/config/dialog/output/output_page.h"
#include "kx9series/settings/handles.h"

namespace kx9::driver {

using namespace ui;

namespace {

Element TypeAndChannel(OutputPage& outputs) {
  const Texts types(std::begin(kOutputHandleNames), std::end(kOutputHandleNames));
  const Element type =
      ComboBox("OutputHandle", types).Help(23).On([&] { outputs.OutputHandleChange(); });
  const Element channel = ComboBox("ComboBox8").Help(24).On([&] { outputs.ComboBox8Change(); });
  return Column({
      Row({Label("Label10", "Ausgabekanal wählen").Bold(), type.Grow()}),
      Group("GroupBox3", "kanalspezifische Einstellungen",
            {Row({Label("Label12", "Kanal"), channel.Grow()})})
          .GrowDown(),
  });
}

Element GeneratorGroup(OutputPage& outputs) {
  const Element waveform = ComboBox("ComboBox19", {"Sinus", "Rechteck", "Dreieck", "Impuls",
                                                   "Sägezahn", "Rauschen", "Datei..."})
                               .On([&] { outputs.ComboBox19Change(); });
  const Element file = FileField("edtDFS_DataFileName", "DAFunktionsGeneratorFileDlgBtn",
                                 [&] { outputs.DAFunktionsGeneratorFileDlgBtnClick(); });
  const Element fileChannel =
      ComboBox("cbbDFS_DataChannelName").On([&] { outputs.cbbDFS_DataChannelNameChange(); });
  const Element fields = Grid({
      {Label("Label30", "Basisfrequenz"), Edit("edtOFG_SampleRate", "1000").Grow(),
       Label("Label31", "Stützstellen"), Edit("edtOFG_NumberOfValues", "128").Grow()},
      {Label("Label32", "Ausgabefunktion"), waveform, Label("lblOFG_Multiplier", "Multiplikator"),
       Edit("edtOFG_Multiplier", "1")},
      {Label("lblOFG_Amplitude", "Amplitude"), Edit("edtOFG_Amplitude", "5.0"),
       Label("Label35", "Phase"), Edit("Edit9")},
      {Label("Label36", "Offset"), Edit("Edit10"),
       CheckBox("CheckBox3", "Nur eine Periode ausgeben").Span(2)},
      {Label("Label37", "Dateiname"), file.Span(3)},
      {Label("Label38", "In Datei vorhandene Kanäle"), fileChannel,
       Button("Button2", "Referenz").On([&] { outputs.Button2Click(); }), ComboBox("ComboBox18")},
      {Label("Label39", "Im Kanal gespeicherte Meßwerte"),
       Edit("edtDFS_DataChannelNumberOfValues").ReadOnly()},
  });
  return Group("GroupBox4", "Funktionsgenerator", {fields.Spacing(12, 5)}).Help(26);
}

Element PwmGroup(OutputPage& outputs) {
  const Handler modulationClick = [&] { outputs.RadioButton7Click(); };
  const Element modulation =
      Group("GroupBox8", "Ausgabeart",
            {RadioButton("RadioButton7", "Pulsweitenmodulation").Checked().On(modulationClick),
             RadioButton("RadioButton8", "Frequenzmodulation").On(modulationClick)})
          .Spacing(0, 2);
  const Element fields = Grid({
      {modulation.Span(2)},
      {Label("Label29", "Grundfrequenz").Width(15), Edit("Edit5").Help(25).Grow()},
      {Label("Label94", "Divisor"), ComboBox("ComboBox14", {"1x", "10x", "100x"})},
      {CheckBox("btPWM100NS", "Pulsweite in 100ns").Span(2)},
  });
  return Group("GroupBox10", "Pulsbreitenausgabe", {fields.Spacing(8, 4)});
}

Element OnlineChangeGroup() {
  const Texts kinds = {"P-Parameter (PID)",      "I-Parameter (PID)",      "D-Parameter (PID)",
                       "Sollwert (PID)",         "Trigger (Schwelle 1)",   "Trigger (Schwelle 2)",
                       "Filter (Eckfrequenz 1)", "Filter (Eckfrequenz 2)", "Filter (Eckfrequenz 3)",
                       "Filter (Eckfrequenz 4)"};
  return Group("GroupBox9", "Onlineänderungen",
               {RadioGroup("RadioGroup1", "Typ", kinds, 2),
                Row({Label("Label93", "Klemmstelle"), Edit("Edit42")})});
}

}  // namespace

Element DescribeOutputPage(OutputPage& outputs) {
  return Page("OutputPage", "Ausgabe",
              {Row({TypeAndChannel(outputs).Grow(), Memo("Memo1").Width(28)}),
               GeneratorGroup(outputs), Row({PwmGroup(outputs), OnlineChangeGroup()})})
      .Spacing(0, 8);
}

}  // namespace kx9::driver
