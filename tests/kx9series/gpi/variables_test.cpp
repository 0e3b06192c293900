// The script variables and their catalogue.
#include <gmock/gmock.h>

#include "common/text.h"
#include "sim/diadem/diadem.h"

namespace kx9::sim {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

// Checks the script variables that the driver offers to the host: what its catalogue says of them,
// and what reading and writing them does to the configuration texts. The table kOffered is the
// expected catalogue, and a row's position in it is the variable's number in VariableCommand. The
// catalogue is read in two stages through CallBack: code 0x30 fills a short record for a row and
// yields an identifier, and code 0x40 fills the details for that identifier. Writes are verified
// through Settings, which turns the first board's texts into comparable lines. The catalogue and
// command tests use raw memory filled with question marks, so that bytes left alone can be told
// from bytes written.
constexpr uint16_t kDouble = 0x10;
constexpr uint16_t kInteger = 0x20;
constexpr uint16_t kText = 0x30;

// The commands of VariableCommand. Only the low 16 bits of a command count, as the last test shows
// with 0x10000 + kRead.
constexpr uint32_t kRead = 0x10;
constexpr uint32_t kWrite = 0x20;
constexpr uint32_t kMinimum = 0x30;
constexpr uint32_t kMaximum = 0x40;

constexpr char kBoard[] = "";
constexpr char kAnalogIn[] = "Analog_In";
constexpr char kCounterIn[] = "Counter_In";
constexpr char kGenerator[] = "Analog_Function";
constexpr char kPwmOut[] = "PWM_Out";

// What is expected of one variable: its catalogue entry, and the line of the configuration text
// that it has to change.
struct Offered {
  std::string_view name;
  uint16_t type;
  // 0 for a variable that is not counted by channel. Otherwise channel numbers run from 1 to this
  // figure.
  uint32_t channels;
  // The limits are reported to the host but not enforced on writing: FuncGen_NoV keeps -5 although
  // its range begins at 1.
  double minimum;
  double maximum;
  const char* handle;    // Null for the parameter of a command.
  std::string_view key;  // Of its setting in the configuration text.
};

// The order matters. Row n has the identifier 0x100000 + n and catalogue row n + 2, and the tests
// below name rows 8, 9, 44 and 52 by number. With 93 rows the commands begin at catalogue row 95,
// so a row added or moved means adjusting those figures.
constexpr Offered kOffered[] = {
    {"InputRange", kInteger, 0, 0, 1, kBoard, "InputRange"},
    {"OutputRange", kInteger, 0, 0, 1, kBoard, "OutputRange"},
    {"MeasMode", kInteger, 0, 0, 1, kBoard, "Eingangsart"},
    {"ExtTrigger", kInteger, 0, 0, 1, kBoard, "TrigFlanke"},
    {"HoldVolt", kInteger, 0, 0, 1, kBoard, "AusgHalt"},
    {"ADCType", kInteger, 0, 0, 1, kBoard, "ADConv"},
    {"DACType", kInteger, 0, 0, 1, kBoard, "DAConv"},
    {"MasterSlave", kInteger, 0, 0, 2, kBoard, "SMS"},
    {"Oversampling", kInteger, 64, 0, 4, kAnalogIn, "Oversmpl"},
    {"OnlineCalc", kInteger, 64, 0, 0, kAnalogIn, ""},
    {"CounterMode", kInteger, 64, 0, 3, kCounterIn, "Zaehlart"},
    {"CounterPreset", kInteger, 64, 0, 16777215, kCounterIn, "Counter"},
    {"CounterEdge", kInteger, 64, 0, 1, kCounterIn, "extFlanke"},
    {"CounterRslt", kInteger, 64, 0, 3, kCounterIn, "Aufloesung"},
    {"EnableTrigger", kInteger, 0, 0, 1, kAnalogIn, "ActTrig"},
    {"WaitForStartTrig", kInteger, 0, 0, 1, kAnalogIn, "WfST"},
    {"Retrigger", kInteger, 64, 0, 1, kAnalogIn, "Retrig"},
    {"Trig1PrePost", kInteger, 0, -2048, 2048, kAnalogIn, "PreTrig"},
    {"Trig2PrePost", kInteger, 0, -2048, 2048, kAnalogIn, "PostTrig"},
    {"EnableTrig1", kInteger, 64, 0, 1, kAnalogIn, "StaAkt"},
    {"SetTrig1Type", kInteger, 64, 0, 9, kAnalogIn, "StaTyp"},
    {"SetTrig1Value1", kDouble, 64, -10, 10, kAnalogIn, "StaVal1"},
    {"SetTrig1Value2", kDouble, 64, -10, 10, kAnalogIn, "StaVal2"},
    {"Trig1FromStart", kInteger, 64, 0, 1, kAnalogIn, "StaAbSta"},
    {"SetTrig1Meas", kInteger, 64, 0, 2, kAnalogIn, "StaMess"},
    {"SetTrig1Bit", kInteger, 64, 0, 1, kAnalogIn, "StaUseTTL"},
    {"Trig1BitChannel", kInteger, 64, 0, 31, kAnalogIn, "StaKlem"},
    {"Trig1BitLevel", kInteger, 64, 0, 1, kAnalogIn, "StaTTLFla"},
    {"Trig1BitStartLvl", kInteger, 64, 0, 1, kAnalogIn, "StaStartL"},
    {"EnableTrig2", kInteger, 64, 0, 1, kAnalogIn, "StoAkt"},
    {"SetTrig2Type", kInteger, 64, 0, 9, kAnalogIn, "StoTyp"},
    {"SetTrig2Value1", kDouble, 64, -10, 10, kAnalogIn, "StoVal1"},
    {"SetTrig2Value2", kDouble, 64, -10, 10, kAnalogIn, "StoVal2"},
    {"Trig2FromStart", kInteger, 64, 0, 1, kAnalogIn, "StoAbSta"},
    {"SetTrig2Meas", kInteger, 64, 0, 2, kAnalogIn, "StoMess"},
    {"SetTrig2Bit", kInteger, 64, 0, 1, kAnalogIn, "StoUseTTL"},
    {"Trig2BitChannel", kInteger, 64, 0, 31, kAnalogIn, "StoKlem"},
    {"Trig2BitLevel", kInteger, 64, 0, 1, kAnalogIn, "StoTTLFla"},
    {"Trig2BitStartLvl", kInteger, 64, 0, 1, kAnalogIn, "StoStartL"},
    {"FuncGen_Function", kInteger, 64, 0, 6, kGenerator, "Funktion"},
    {"FuncGen_Ampl", kDouble, 64, -10, 10, kGenerator, "Ampl"},
    {"FuncGen_Offset", kDouble, 64, -10, 10, kGenerator, "Offs"},
    {"FuncGen_Phase", kDouble, 64, -360, 360, kGenerator, "Phase"},
    {"FuncGen_Multipl", kDouble, 64, 1, 100, kGenerator, "Multi"},
    {"FuncGen_File", kText, 64, 0, 0, kGenerator, "HDatNam"},
    {"FuncGen_FileChan", kInteger, 64, 0, 31, kGenerator, "Dat_Kanal"},
    {"FuncGen_SnglSht", kInteger, 64, 0, 1, kGenerator, "SnglSht"},
    {"PWM_Out_BaseFreq", kInteger, 64, 7, 16777215, kPwmOut, "PWMArr"},
    {"OnlineScale", kInteger, 0, 0, 1, kAnalogIn, "Maskierung"},
    {"OnlineScaleFile", kText, 0, 0, 0, kAnalogIn, "datname"},
    {"FuncGen_BaseFreq", kInteger, 0, 1, 100000, kGenerator, "Frequenz"},
    {"FuncGen_NoV", kInteger, 0, 1, 100000, kGenerator, "NumberOfValues"},
    {"Karte", kInteger, 0, 0, 3, nullptr, ""},
    {"Kanal", kInteger, 0, 0, 63, nullptr, ""},
    {"Volt", kDouble, 0, -10, 10, nullptr, ""},
    {"Pegel", kInteger, 0, 0, 1, nullptr, ""},
    {"BaseFreq", kInteger, 0, 7, 16777215, nullptr, ""},
    {"Verhaeltnis", kInteger, 0, -100, 200, nullptr, ""},
    {"ADKanal", kInteger, 0, 0, 64, nullptr, ""},
    {"DAKanal", kInteger, 0, 0, 64, nullptr, ""},
    {"PGAGain", kInteger, 64, 0, 3, kAnalogIn, "PGA"},
    {"PWMOrFM", kInteger, 64, 0, 1, kPwmOut, "PWMOrFM"},
    {"PIDAktiv", kInteger, 64, 0, 1, kAnalogIn, "PIDAktiv"},
    {"PIDArt", kInteger, 64, 0, 2, kAnalogIn, "PIDRegler"},
    {"PIDPAnteil", kDouble, 64, 0, 100, kAnalogIn, "PIDP"},
    {"PIDIAnteil", kDouble, 64, 0, 100, kAnalogIn, "PIDI"},
    {"PIDDAnteil", kDouble, 64, 0, 100, kAnalogIn, "PIDD"},
    {"PIDGain", kDouble, 64, 0, 100, kAnalogIn, "PIDGain"},
    {"PIDMin", kDouble, 64, -10, 10, kAnalogIn, "PIDMin"},
    {"PIDMax", kDouble, 64, -10, 10, kAnalogIn, "PIDMax"},
    {"PIDSollwert", kDouble, 64, -10, 10, kAnalogIn, "PIDSoll"},
    {"PIDDAKanal", kInteger, 64, 0, 64, kAnalogIn, "PIDDA"},
    {"FilterAktiv", kInteger, 64, 0, 1, kAnalogIn, "FltEn"},
    {"FilterArt", kInteger, 64, 0, 1, kAnalogIn, "FltMds"},
    {"FilterFreqGang", kInteger, 64, 0, 3, kAnalogIn, "FltArt"},
    {"FilterFreq1", kInteger, 64, 0, 999999, kAnalogIn, "Frq0"},
    {"FilterFreq2", kInteger, 64, 0, 999999, kAnalogIn, "Frq1"},
    {"FilterFreq3", kInteger, 64, 0, 999999, kAnalogIn, "Frq2"},
    {"FilterFreq4", kInteger, 64, 0, 999999, kAnalogIn, "Frq3"},
    {"FilterEntwurf", kInteger, 64, 0, 7, kAnalogIn, "Entwrf"},
    {"FilterFenster", kInteger, 64, 0, 7, kAnalogIn, "FltPrm0"},
    {"FilterSperrDmpf", kInteger, 64, 0, 99, kAnalogIn, "Spdmpf"},
    {"FilterDurchlDmpf", kInteger, 64, 0, 99, kAnalogIn, "Dldmpf"},
    {"FilterDaempfUnit", kInteger, 64, 0, 0, kAnalogIn, "Dmpf"},
    {"FilterFreqUnit", kInteger, 64, 0, 0, kAnalogIn, "FrqUnt"},
    {"OPWMAktiv", kInteger, 64, 0, 1, kAnalogIn, "PWAkt"},
    {"OPWMMinV", kDouble, 64, -10, 10, kAnalogIn, "V_Min"},
    {"OPWMMaxV", kDouble, 64, -10, 10, kAnalogIn, "V_Max"},
    {"OPWMMinPPV", kInteger, 64, 0, 100, kAnalogIn, "PPVMin"},
    {"OPWMMaxPPV", kInteger, 64, 0, 100, kAnalogIn, "PPVMax"},
    {"OPWMKanal", kInteger, 64, 0, 64, kAnalogIn, "OPWMKl"},
    {"OPWMFrequenz", kInteger, 64, 0, 500000, kAnalogIn, "PWHz"},
    {"OPWMPWMOrFM", kInteger, 64, 0, 1, kAnalogIn, "OPoF"},
};

// Gives each test a freshly loaded driver in its own simulated system, so settings written by one
// test do not reach the next.
class Variables : public testing::Test {
 protected:
  Variables() { diadem.Load(); }
  // Runs after each test, so a breach noted by the host fails a test even if its own expectations
  // were met.
  void TearDown() override { EXPECT_THAT(diadem.Breaches(), IsEmpty()); }

  // The lines of the first board's texts, each as "handle:key=value".
  std::vector<std::string> Settings() {
    // The handle goes in front of the key, so that a change under the wrong handle is noticed even
    // if the key is right.
    std::vector<std::string> lines;
    for (const Subject& subject :
         {Subject::Board(""), Subject::Inputs("", kAnalogIn), Subject::Inputs("", kCounterIn),
          Subject::Outputs("", kGenerator), Subject::Outputs("", kPwmOut)}) {
      // Held in a variable of its own so that the text outlives the loop over its lines.
      const std::string text = diadem.Text(subject);
      for (const auto line : SplitLines(text)) lines.push_back(Concat(subject.type, ':', line));
    }
    return lines;
  }

  template <typename Value>
  void ExpectKept(const Variable& variable, const Value& value) {
    // The comparison is exact, so this suits only values that survive the conversion to the
    // setting's form and back. A trigger level of 5.0 does, being step 3072 of 4096, but 10.0 does
    // not.
    diadem.Set(variable, value);
    EXPECT_EQ(diadem.Get<Value>(variable), value);
  }

  double Limit(uint32_t index, uint32_t command) {
    const bool isDouble = kOffered[index].type == kDouble;
    // A limit comes in the variable's own type, so the memory is 8 bytes for a double and 4 for an
    // integer; an integer is widened for the comparison.
    HostMemory value(isDouble ? 8 : 4);
    // Card 0 and channel 0 would be strays for a read or write, but a limit belongs to the
    // variable as a whole and is answered all the same.
    EXPECT_EQ(diadem.VariableCommand(index, command, 0, 0, value.Address()), 1);
    return isDouble ? value.Get<double>(0) : value.Get<int32_t>(0);
  }

  System system;
  Diadem diadem{system};
};

TEST_F(Variables, EachReachesItsOwnSettingAndNoOther) {
  std::vector<std::string> before = Settings();
  for (const Offered& offered : kOffered) {
    // OnlineCalc and the parameters of commands have no line in the texts that could change.
    if (offered.key.empty()) continue;
    SCOPED_TRACE(offered.name);
    const Variable variable{offered.name, 1, 3};
    // 5 lies above the maximum of many rows, which does no harm because limits are not enforced.
    // What matters is that it differs from the value before, or no line would change.
    if (offered.type == kInteger) ExpectKept(variable, 5);
    if (offered.type == kDouble) ExpectKept(variable, 5.0);
    if (offered.type == kText) ExpectKept(variable, std::string("kurve.dat"));

    const std::vector<std::string> after = Settings();
    std::vector<std::string> changed;
    for (size_t line = 0; line < after.size(); ++line) {
      // Lines are compared by position, which relies on a write changing lines in place and never
      // adding or removing one.
      if (after[line] != before[line]) changed.push_back(after[line]);
    }
    // Exactly one line may differ, and it must be the variable's own. A second changed line fails
    // the test just as a missing one does.
    EXPECT_THAT(changed, ElementsAre(StartsWith(Concat(offered.handle, ':', offered.key, '='))));
    // The next variable is measured against this state, so earlier writes do not count as its
    // changes.
    before = after;
  }
}

TEST_F(Variables, CatalogueGivesTheShapeAndLimitsOfEach) {
  for (uint32_t index = 0; index < std::size(kOffered); ++index) {
    const Offered& offered = kOffered[index];
    SCOPED_TRACE(offered.name);
    // 17 bytes of name, 2 of item type and 4 of identifier make up the 0x17 bytes of the record.
    HostMemory item(0x17, '?');
    // Rows count from 1 and the header takes the first, so variable 0 stands in row 2.
    diadem.CallBack(0x30, index + 2, item.Address());
    EXPECT_EQ(item.Text(0, 17), offered.name);
    EXPECT_EQ(item.Get<uint16_t>(0x11), 0x10);
    EXPECT_EQ(item.Get<uint32_t>(0x13), 0x100000 + index);

    HostMemory details(0x17 + 12, '?');
    diadem.CallBack(0x40, 0x100000 + index, details.Address());
    EXPECT_EQ(details.Get<uint16_t>(0), offered.type);
    // The number of cards, which is 4 for a variable with a setting. A command's parameter has no
    // value for each card and reports 0.
    EXPECT_EQ(details.Get<uint32_t>(2), offered.handle ? 4u : 0u);
    EXPECT_EQ(details.Get<uint32_t>(6), offered.channels);
    EXPECT_EQ(details.Text(0x0A, 13), "");
    // The name has 11 characters and fills the 12-byte field together with its terminator.
    EXPECT_EQ(details.Text(0x17, 12), "fVariableDo");

    EXPECT_EQ(Limit(index, kMinimum), offered.minimum);
    EXPECT_EQ(Limit(index, kMaximum), offered.maximum);
  }
}

TEST_F(Variables, CatalogueBeginsWithItsHeader) {
  HostMemory item(0x17, '?');
  diadem.CallBack(0x30, 1, item.Address());
  EXPECT_EQ(item.Text(0, 17), "KX9-Variablen");
  EXPECT_EQ(item.Get<uint16_t>(0x11), 0x65);
  EXPECT_EQ(item.Get<uint32_t>(0x13), 1u);

  // Two texts of 13 bytes, two of 33 and two 32-bit numbers add up to 0x64 bytes.
  HostMemory details(0x64, '?');
  diadem.CallBack(0x40, 1, details.Address());
  // The two texts are joined, so the result is empty only if each of them is.
  EXPECT_EQ(details.Text(0x00, 13) + details.Text(0x0D, 13), "");
  EXPECT_EQ(details.Text(0x1A, 33), "Einstellungen der KX9-Karten");
  EXPECT_EQ(details.Text(0x3B, 33), "Variablen und Befehle");
  EXPECT_EQ(details.Get<uint32_t>(0x5C), 0u);
  EXPECT_EQ(details.Get<uint32_t>(0x60), 201u);
}

TEST_F(Variables, CatalogueEndsWithTheCommands) {
  // The number after each parameter is its type in hexadecimal, in the same codes as for
  // variables: 20 is kInteger and 10 is kDouble.
  const char* const signatures[] = {
      "SetAnalogOut Karte:20 Kanal:20 Volt:10",
      "SetDigitalOut Karte:20 Kanal:20 Pegel:20",
      "SetPWMOut Karte:20 Kanal:20 BaseFreq:20 Verhaeltnis:20",
      "CalibrateDA Karte:20 DAKanal:20 ADKanal:20",
  };
  for (uint32_t row = 0; row < 4; ++row) {
    HostMemory item(0x17, '?');
    // The header and the 93 variables fill rows 1 to 94.
    diadem.CallBack(0x30, 95 + row, item.Address());
    EXPECT_EQ(item.Get<uint16_t>(0x11), 0x20);
    EXPECT_EQ(item.Get<uint32_t>(0x13), 0x200000 + row);

    // A fixed part of 0x32 bytes is followed by 19 bytes for each parameter, 17 of name and 2 of
    // type. There is room for four, which SetPWMOut needs.
    HostMemory details(0x32 + 4 * 19, '?');
    diadem.CallBack(0x40, 0x200000 + row, details.Address());
    std::string signature = details.Text(0x0D, 33);
    // Compared while the signature is still the bare name; the loop below appends the parameters
    // to it.
    EXPECT_EQ(item.Text(0, 17), signature);
    EXPECT_EQ(details.Get<uint16_t>(0x2E), 0);
    for (int k = 0; k < details.Get<uint16_t>(0x30); ++k) {
      signature += Concat(' ', details.Text(0x32 + 19 * k, 17), ':',
                          Hex(details.Get<uint16_t>(0x43 + 19 * k), 2));
    }
    EXPECT_EQ(signature, signatures[row]);
  }
}

TEST_F(Variables, UnknownItemLeavesTheRecordAlone) {
  // The numbers just outside each range: list rows run from 1 to 98, variables from 0 to 92 and
  // commands from 0 to 3.
  const std::pair<uint32_t, uint32_t> calls[] = {
      {0x30, 0}, {0x30, 99}, {0x40, 0x100000 + 93}, {0x40, 0x200000 + 4}};
  HostMemory record(4, '?');
  for (const auto& [code, index] : calls) diadem.CallBack(code, index, record.Address());
  EXPECT_EQ(record.Text(0, 4), "????");
}

TEST_F(Variables, ValuesAreConvertedToTheirSettingsForm) {
  diadem.Set({"SetTrig1Value1", 1, 2}, 10.0);
  // The level is kept as one of 4096 steps over 20 V. 10 V would be step 4096 and is held at 4095,
  // which reads back as 4095 * 20 / 4096 - 10 = 9.99512. The line break in front ties the match to
  // the start of the key.
  EXPECT_THAT(diadem.Text(Subject::Inputs("", kAnalogIn)), HasSubstr("\nStaVal1=0|4095|0|"));
  EXPECT_NEAR(diadem.Get<double>({"SetTrig1Value1", 1, 2}), 9.99512, 1e-5);

  // The variable is a double but its setting is a whole number, so 2.6 is rounded to 3.
  diadem.Set({"FuncGen_Multipl"}, 2.6);
  EXPECT_EQ(diadem.Get<double>({"FuncGen_Multipl"}), 3);
  // Here the fraction stands in the text and the variable is an integer, so the rounding happens
  // on reading.
  diadem.Configure(Subject::Outputs("", kPwmOut), {"PWMArr=999.7|"});
  EXPECT_EQ(diadem.Get<int32_t>({"PWM_Out_BaseFreq"}), 1000);

  ExpectKept({"FuncGen_File"}, std::string(300, 'n'));
  // This name is cut to 255 characters without an error, while the generator's file name above
  // keeps its 300.
  diadem.Set({"OnlineScaleFile"}, std::string(300, 'n'));
  EXPECT_EQ(diadem.Get<std::string>({"OnlineScaleFile"}), std::string(255, 'n'));
  ExpectKept({"FuncGen_NoV"}, -5);
}

TEST_F(Variables, OnlyTheNumbersThatAVariableHasAreLookedAt) {
  constexpr uint32_t kOversampling = 8;
  // Card 4 and channel 64 are the highest numbers that this variable accepts.
  ExpectKept({"Oversampling", 4, 64}, 3);
  // The same channel of the neighbouring card must not have changed.
  EXPECT_EQ(diadem.Get<int32_t>({"Oversampling", 3, 64}), 0);

  const std::vector<std::string> before = Settings();
  // Card and channel just below and just above their ranges, an extreme card number, and the first
  // variable number past the table.
  const std::tuple<uint32_t, int32_t, int32_t> strays[] = {
      {kOversampling, 0, 1},  {kOversampling, 5, 1},         {kOversampling, 1, 0},
      {kOversampling, 1, 65}, {kOversampling, INT32_MIN, 1}, {93, 1, 1},
  };
  for (const auto& [variable, card, channel] : strays) {
    int32_t value = 7;
    // A stray write is dropped but still answered with 1, so the result does not tell the caller
    // that nothing was stored.
    EXPECT_EQ(diadem.VariableCommand(variable, kWrite, card, channel, &value), 1);
    // Set to something other than the 7 just written: an 8 afterwards means that the read touched
    // nothing, a 7 that the write had landed somewhere.
    value = 8;
    diadem.VariableCommand(variable, kRead, card, channel, &value);
    EXPECT_EQ(value, 8);
  }
  EXPECT_EQ(Settings(), before);

  // MasterSlave has no channels, so the number -1 is not looked at and the value is kept.
  ExpectKept({"MasterSlave", 1, -1}, 2);
  // FuncGen_NoV is listed without channels but takes a number: 0 reaches the first entry, 2 the
  // second.
  diadem.Set({"FuncGen_NoV", 1, 0}, 100);
  diadem.Set({"FuncGen_NoV", 1, 2}, 200);
  EXPECT_THAT(diadem.Text(Subject::Outputs("", kGenerator)), HasSubstr("Values=100|200|0|"));
}

TEST_F(Variables, CallsWithoutASettingBehindThem) {
  constexpr uint32_t kOnlineCalc = 9;
  constexpr uint32_t kFile = 44;
  constexpr uint32_t kKarte = 52;
  // Each case gives the call, its result and what its four bytes of memory hold afterwards.
  // Numbers with 0x10000 added act like those without it. A text has no minimum, so the memory
  // stays as it was. Command 0x60 puts a single T without a terminator for a text variable and
  // nothing for an integer. Of the commands tried, only 0x70 is answered with 0.
  const struct {
    uint32_t variable;
    uint32_t command;
    int32_t result;
    std::string_view value;
  } cases[] = {
      {kOnlineCalc, kRead, 1, "????"}, {kKarte, kWrite, 1, "????"},
      {kKarte, kRead, 1, ""},          {0x10000 + kKarte, 0x10000 + kRead, 1, ""},
      {kFile, kMinimum, 1, "????"},    {kFile, 0x60, 1, "T???"},
      {kKarte, 0x60, 1, "????"},       {kKarte, 0x50, 1, "????"},
      {kKarte, 0x51, 1, "????"},       {kKarte, 0x70, 0, "????"},
  };
  for (const auto& [variable, command, result, expected] : cases) {
    SCOPED_TRACE(Concat(variable, ", command ", command));
    HostMemory value(4, '?');
    // Card 1 and channel 1 are valid numbers, so the outcome depends on the variable and the
    // command alone.
    EXPECT_EQ(diadem.VariableCommand(variable, command, 1, 1, value.Address()), result);
    EXPECT_EQ(value.Text(0, 4), expected);
  }
}

}  // namespace
}  // namespace kx9::sim
