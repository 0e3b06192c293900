// Every control edits its own setting and no other, and shows it again when it is loaded.

#include <variant>

#include "tests/kx9series/config/dialog/dialog_test.h"

namespace kx9::sim {
namespace {

struct Click {};

// One control with the action to perform on it and the line expected afterwards. For a list, the
// line has the first item without its '|'. If shown is null, the control has to show the typed
// text unchanged.
struct Field {
  const char* control;
  std::variant<Click, int, const char*> action;  // A click, a position, or a text to type.
  const char* stored;                            // As the configuration text then has it.
  const char* shown = nullptr;                   // Where that differs from what was typed.
};

class Fields : public DialogTest {
 protected:
  Fields() {
    CardModel card = kTervano;
    // With a single converter width the list would have no second entry, and the ComboBox21 case
    // could not store ADConv=1.
    card.inputWidth = ConverterWidth::kEither;
    Install({card});
    // The edited channel is number 0 and also first in the list, so its value is the first item
    // for inputs and outputs alike. The second channel exists so that Check can leave the first
    // one and return.
    channels = {{"Kanal", 0}, {"Anderer", 1}};
    diadem.Configure(Outputs(), {"PWMArr=0,00|"});  // From here on the separator is a comma.
  }

  static void Change(Window& dialog, const Field& field) {
    dialog.Reach(field.control);
    if (const auto* text = std::get_if<const char*>(&field.action)) {
      dialog.Type(field.control, *text);
    } else if (const int* position = std::get_if<int>(&field.action)) {
      dialog.Choose(field.control, *position);
    } else {
      dialog.Click(field.control);
    }
  }

  static void ExpectShown(const Window& dialog, const Field& field) {
    SCOPED_TRACE(field.control);
    if (const auto* text = std::get_if<const char*>(&field.action)) {
      EXPECT_EQ(dialog.Text(field.control), field.shown ? field.shown : *text);
    } else if (const int* position = std::get_if<int>(&field.action)) {
      EXPECT_EQ(dialog.Position(field.control), *position);
    } else {
      // A click stands for switching on, so a control tested this way has to be off beforehand.
      EXPECT_TRUE(dialog.Checked(field.control));
    }
  }

  // Both texts, with every list cut to its first item.
  Texts Lines(const Subject& subject) {
    // The board's text is included because pages of an input also edit board settings, such as
    // SwAdTeil, and because a stray change there should be noticed.
    const std::string text = diadem.Text(Subject::Board(Board())) + diadem.Text(subject);
    Texts lines;
    for (const std::string_view line : SplitLines(text)) {
      // A line without '|' stays whole, since find then gives npos.
      lines.emplace_back(line.substr(0, line.find('|')));
    }
    return lines;
  }

  // Compares the lines before and after the change and drops those that were there before. Exactly
  // one may remain, and it has to be the expected one: a second line means that the control has
  // touched another setting, and none means that nothing was stored. The new value must therefore
  // differ from the one already there, or the check fails.
  void ExpectSoleChange(const Subject& subject, const Field& field,
                        const std::function<void()>& changeAndStore) {
    const Texts before = Lines(subject);
    changeAndStore();
    Texts changed = Lines(subject);
    std::erase_if(changed, [&](auto& line) { return std::ranges::count(before, line) > 0; });
    EXPECT_THAT(changed, ElementsAre(field.stored)) << field.control;
  }

  // A visit to the other channel stores the pages, and loads them again.
  void Check(const Subject& subject, const std::vector<Field>& fields) {
    const char* channelList = subject.kind == Inputs().kind ? "ComboBox12" : "ComboBox8";
    // The fields share one dialog and are changed in the order of the list, so earlier changes are
    // still in place when a later one is compared. ExpectSoleChange reads the texts while the
    // dialog is open, which works because the change of channel has stored the pages by then.
    Edit(subject, [&](Window& dialog) {
      for (const Field& field : fields) {
        ExpectSoleChange(subject, field, [&] {
          Change(dialog, field);
          dialog.Reach(channelList);
          for (const int channel : {1, 0}) dialog.Choose(channelList, channel);
        });
        ExpectShown(dialog, field);
      }
    });
  }
};

// These settings are stored when OK closes the dialog, so each change gets a dialog of its own and
// the texts are compared around it. The values add up over the loop, and one last dialog has to
// show them together. DiskDatName keeps eight characters, so "VERSUCH_12" ends as "VERSUCH_".
TEST_F(Fields, ThatAreStoredOnClosing) {
  const Field kFields[] = {{"cbOutputRange", 1, "OutputRange=1"},
                           {"DiskDatName", "VERSUCH_12", "DiskDatName=VERSUCH_", "VERSUCH_"},
                           {"ComboBox1", 1, "Eingangsart=1"},
                           {"ComboBox2", 1, "TrigFlanke=1"},
                           {"ComboBox3", 2, "50HzTest=2"},
                           {"ComboBox4", 3, "TrigVerz=3"},
                           {"ComboBox5", 1, "AusgHalt=1"},
                           {"ComboBox21", 1, "ADConv=1"},
                           {"ComboBox6", 1, "Sprache=1"},
                           {"ComboBox30", 2, "SMS=2"},
                           {"InterMasCheckBox", Click{}, "InterruptMeasureMode=1"},
                           {"cbOnlineLinearization", Click{}, "Maskierung=1"},
                           {"Edit1", "C:\\alle.txt", "datname=C:\\alle.txt"}};
  for (const Field& field : kFields) {
    ExpectSoleChange(Inputs(), field,
                     [&] { Edit(Inputs(), [&](Window& dialog) { Change(dialog, field); }); });
  }
  Edit(Inputs(), [&](Window& dialog) {
    for (const Field& field : kFields) ExpectShown(dialog, field);
  });
}

// Position 4 of the range list may change PGA alone; if Bip changed as well, a second line would
// be left over and fail the check. The number typed with "Werte" behind it is stored and shown
// without the word.
TEST_F(Fields, OfAnAnalogInputAndItsFilter) {
  Check(Inputs(), {{"CheckBoxSWadTeil", Click{}, "SwAdTeil=1"},
                   {"EditSWadSize", "512 Werte", "SwAdSize=512", "512"},
                   {"CheckBoxMeasStatus", Click{}, "MeasStatus=1"},
                   {"EditMeasSt", "7", "StateChannelNr=7"},
                   {"cbADOversampling", 4, "Oversmpl=4"},
                   {"cbADInputRange", 4, "PGA=2"},
                   {"CheckBox2", Click{}, "FltEn=1"},
                   {"ComboBox15", 1, "FltArt=1"},
                   {"ComboBox27", 6, "FltPrm0=6"},
                   {"ComboBox16", 1, "FltMds=1"},
                   {"ComboBox26", 3, "Entwrf=3"},
                   {"Edit2", "100", "Frq0=100"},
                   {"Edit3", "200", "Frq1=200"},
                   {"Edit16", "300", "Frq2=300"},
                   {"Edit17", "400", "Frq3=400"},
                   {"Edit18", "3", "Dldmpf=3"},
                   {"Edit19", "60", "Spdmpf=60"}});
}

// Numbers may be typed with a point or a comma and are shown with a comma. PIDGain is stored as
// 2.5 * 3276.8 + 32768 = 40960, and the setpoint and limits are scaled alike. The limit of 10
// would give 65536 and is written as 65535, which stands for about 9.9997. The control still shows
// 10,000000, so it is loaded from the setting and not from the written number.
TEST_F(Fields, OfAControllerACurveAndAPwmOutput) {
  Check(Inputs(), {{"CheckBox6", Click{}, "PIDAktiv=1"},
                   {"Edit20", "1.5", "PIDP=1,500000", "1,50000000000"},
                   {"Edit21", "0,25", "PIDI=0,250000", "0,25000000000"},
                   {"Edit31", "-2", "PIDD=-2,000000", "-2,00000000000"},
                   {"ComboBox28", 1, "PIDRegler=1"},
                   {"Edit32", "2.5", "PIDGain=40960", "2,500000"},
                   {"Edit33", "5", "PIDSoll=49152", "5,000000"},
                   {"Edit35", "-10", "PIDMin=0", "-10,000000"},
                   {"Edit34", "10", "PIDMax=65535", "10,000000"},
                   {"Edit36", "3", "PIDDA=3"},
                   {"Edit22", "C:\\kurve.txt", "Knldt=C:\\kurve.txt"},
                   {"Edit23", "64", "Knlpkt=64"},
                   {"CheckBox7", Click{}, "Knlakt=1"},
                   {"CheckBox8", Click{}, "PWAkt=1"},
                   {"Edit24", "-1", "V_Min=-1,00000000", "-1,000000"},
                   {"Edit37", "4,5", "V_Max=4,50000000", "4,500000"},
                   {"RadioButton6", Click{}, "OPoF=1"},
                   {"Edit38", "200", "PPVMin=200"},
                   {"Edit39", "500", "PPVMax=500"},
                   {"Edit40", "2", "OPWMKl=2"},
                   {"Edit41", "50", "PWHz=50"}});
}

// Trigger levels are stored as value * 204.8 + 2048, so -5 gives 1024 and 0 gives 2048. A level of
// 10 would give 4096 and is stored as 4095. Unlike the PID limits, it is shown as calculated back
// from that number: 2047 / 204.8 is about 9.995.
TEST_F(Fields, OfTheTriggers) {
  Check(Inputs(), {{"CheckBox27", Click{}, "ActTrig=1"},
                   {"CheckBox4", Click{}, "WfST=1"},
                   {"CheckBox26", Click{}, "Retrig=1"},
                   {"CheckBox21", Click{}, "StaAkt=1"},
                   {"Edit14", "100", "PreTrig=100"},
                   {"ComboBox40", 4, "StaTyp=4"},
                   {"ComboBox48", 2, "StaMess=2"},
                   {"Edit25", "10", "StaVal1=4095", "9,9950"},
                   {"Edit26", "0", "StaVal2=2048", "0,0000"},
                   {"CheckBox18", Click{}, "StaAbSta=1"},
                   {"CheckBox19", Click{}, "StaUseTTL=1"},
                   {"Edit29", "5", "StaKlem=5"},
                   {"ComboBox42", 1, "StaTTLFla=1"},
                   {"ComboBox43", 1, "StaStartL=1"},
                   {"CheckBox22", Click{}, "StoAkt=1"},
                   {"Edit15", "200", "PostTrig=200"},
                   {"ComboBox47", 7, "StoTyp=7"},
                   {"ComboBox49", 3, "StoMess=3"},
                   {"Edit27", "-5", "StoVal1=1024", "-5,0000"},
                   {"Edit28", "5", "StoVal2=3072", "5,0000"},
                   {"CheckBox25", Click{}, "StoAbSta=1"},
                   {"CheckBox23", Click{}, "StoUseTTL=1"},
                   {"Edit30", "6", "StoKlem=6"},
                   {"ComboBox45", 1, "StoTTLFla=1"},
                   {"ComboBox46", 1, "StoStartL=1"}});
}

// The second and third groups first set ComboBox7 to 5 and to 6, before the controls that follow
// are used. Settings of the earlier groups stay stored, so their lines count as unchanged. The
// value -70000 would not fit into 16 bits.
TEST_F(Fields, OfACounter) {
  const Subject counters = Inputs("HS_Counter_In");
  Check(counters, {{"Edit4", "-70000", "Counter=-70000"},
                   {"ComboBox10", 2, "extTakt=2"},
                   {"ComboBox17", 1, "extFlanke=1"},
                   {"ComboBox7", 1, "Zaehlart=1"},
                   {"ComboBox9", 3, "Aufloesung=3"}});
  Check(counters, {{"ComboBox7", 5, "Zaehlart=5"},
                   {"CheckBox15", Click{}, "InkrHWRst=1"},
                   {"ComboBox38", 1, "InkrHWRstFln=1"},
                   {"CheckBox16", Click{}, "InkrSWRst=1"},
                   {"ComboBox11", 2, "InkrInter=2"},
                   {"ComboBox25", 3, "IkrTRes=3"},
                   {"ComboBox31", 1, "IkrTDir=1"}});
  Check(counters, {{"ComboBox7", 6, "Zaehlart=6"},
                   {"ComboBox32", 1, "SSIClk=1"},
                   {"Edit43", "24", "SSI=24"},
                   {"ComboBox34", 1, "SSIRes=1"},
                   {"ComboBox33", 2, "SSIFrq=2"}});
}

// Amplitude, phase and offset share one scaling: 2.5 gives 512 + 2048 = 2560, and -5 gives 1024.
// They are shown with two decimals. The PWM and online outputs are separate subjects, so each
// group opens a dialog of its own.
TEST_F(Fields, OfTheOutputs) {
  Check(Outputs(), {{"edtOFG_SampleRate", "20000", "Frequenz=20000"},
                    {"edtOFG_NumberOfValues", "256", "NumberOfValues=256"},
                    {"edtOFG_Multiplier", "4", "Multi=4"},
                    {"edtOFG_Amplitude", "2.5", "Ampl=2560", "2,50"},
                    {"Edit9", "5", "Phase=3072", "5,00"},
                    {"Edit10", "-5", "Offs=1024", "-5,00"},
                    {"CheckBox3", Click{}, "SnglSht=1"},
                    {"ComboBox19", 6, "Funktion=6"},
                    {"edtDFS_DataFileName", "C:\\weg.dat", "HDatNam=C:\\weg.dat"}});
  Check(Outputs("PWM_Out"), {{"Edit5", "1250,5", "PWMArr=1250,50", "1250,50"},
                             {"RadioButton8", Click{}, "PWMOrFM=1"},
                             {"ComboBox14", 2, "PWMDiv=2"},
                             {"btPWM100NS", Click{}, "PWM100ns=1"}});
  Check(Outputs("OnlineOutput"), {{"RadioGroup1", 9, "OnlTyp=9"}, {"Edit42", "3", "OnlKlm=3"}});
}

}  // namespace
}  // namespace kx9::sim
