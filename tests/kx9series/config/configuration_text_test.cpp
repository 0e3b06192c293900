// Writing and reading the texts in which DIAdem stores the settings.
#include "kx9series/config/configuration_text.h"

#include <gmock/gmock.h>

#include <cstring>
#include <sstream>

#include "common/number_text.h"
#include "common/text.h"
#include "common/win32/global_memory.h"
#include "kx9series/settings/dialog_model.h"
#include "kx9series/settings/measurement_settings.h"
#include "kx9series/settings/setup_values.h"
#include "sim/windows/import_patch.h"

namespace kx9::driver {
namespace {

using testing::EndsWith;
using testing::StartsWith;

// This name comes second in the fixture's boardNames, and the tests find the settings of these
// subjects in the tables with index 1.
constexpr ConfigSubject kBoard{ConfigKind::kBoard, {}, "fennPCI/HS_1"};
constexpr ConfigSubject kCounters{ConfigKind::kInputType, {}, "fennPCI/HS_1", "Counter_In"};
constexpr ConfigSubject kGenerator{ConfigKind::kOutputType, {}, "fennPCI/HS_1", "Analog_Function"};

std::string Repeat(std::string_view piece, int times) {
  std::string text;
  while (times-- > 0) text += piece;
  return text;
}

std::string KeysOf(const ConfigSubject& subject) {
  const std::string text = ComposeConfigurationText(subject);
  std::string keys;
  for (const std::string_view line : SplitLines(text)) {
    keys += Concat(keys.empty() ? "" : " ", line.substr(0, line.find('=')));
  }
  return keys;
}

// The line break put in front lets the first line match too, and searching for break, key and '='
// together keeps SSI from matching inside another key. The offset of 2 steps over the break and
// the '='. The key has to be one that the subject writes.
std::string ValueOf(const ConfigSubject& subject, std::string_view key) {
  const std::string text = "\n" + ComposeConfigurationText(subject);
  const size_t start = text.find(Concat('\n', key, '=')) + key.size() + 2;
  return text.substr(start, text.find("\r\n", start) - start);
}

// The block holds exactly these bytes, with no terminating null. ReadConfigurationText frees the
// block that a test hands to it.
HGLOBAL BlockWith(std::string_view bytes) {
  const HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, bytes.size());
  bytes.copy(LockedGlobalBlock(block).As<char>(), bytes.size());
  return block;
}

class ConfigurationText : public testing::Test {
 protected:
  ConfigurationText() {
    HardwareDialogModel().boardNames = {"TERVANO/PCI_0", "fennPCI/HS_1"};
    StrToFloatComma("");
  }

  TInputTypeBlock& counters_ = ChannelSettingsTable(1)[InputKind::kCounter];
  TOutputData& generator_ = OutputSettingsTable(1)[OutputKind::kAnalogFunction];
};

TEST_F(ConfigurationText, BoardTextIsWrittenAsItIsRead) {
  const std::string text =
      "DiskDatName=PRUEF\r\nInputRange=2\r\nOutputRange=1\r\nEingangsart=3\r\n50HzTest=4\r\n"
      "TrigVerz=5\r\nAusgHalt=6\r\nSprache=7\r\nTrigFlanke=8\r\nADConv=9\r\nDAConv=10\r\n"
      "SMS=-11\r\nSwAdTeil=12\r\nSwAdSize=13\r\nMeasStatus=14\r\nStateChannelNr=15\r\n";
  ApplyConfigurationText(kBoard, text);

  EXPECT_EQ(ComposeConfigurationText(kBoard), text);
  EXPECT_EQ(MeasurementSettingsTable(1).InputRange, InputVoltRange::kBipolar5);
  EXPECT_EQ(CardConfigTable(1).Test50Hz, 4);
  EXPECT_EQ(CardConfigTable(0).Test50Hz, 0);

  ApplyConfigurationText(kBoard, "DiskDatName=PRUEFSTAND\r\n");
  EXPECT_EQ(ValueOf(kBoard, "DiskDatName"), "PRUEFSTA");
}

TEST_F(ConfigurationText, LinesComeInTheOrderOfStoredTexts) {
  EXPECT_EQ(KeysOf(kCounters),
            "Maskierung datname extTakt Oversmpl Knldt Knlpkt Knlakt PWAkt PWHz PPVMin PPVMax "
            "OPWMKl OPoF V_Min V_Max Zaehlart extFlanke Counter Aufloesung InkrSWRst InkrHWRst "
            "InkrHWRstFln InkrInter IkrTRes IkrTDir FltEn FltMds FltArt Entwrf Frq0 Frq1 Frq2 Frq3 "
            "Dmpf FrqUnt Dldmpf Spdmpf FltPrm0 FltPrm1 PGA Bip SSI SSIRes SSIClk SSIFrq ActTrig "
            "WfST PreTrig PostTrig Retrig StaAkt StaVal1 StaVal2 StaTyp StaAbSta StaMess StaUseTTL "
            "StaKlem StaStartL StaTTLFla StoAkt StoVal1 StoVal2 StoTyp StoAbSta StoMess StoUseTTL "
            "StoKlem StoStartL StoTTLFla PIDAktiv PIDP PIDI PIDD PIDRegler PIDGain PIDSoll PIDMin "
            "PIDMax PIDDA InterruptMeasureMode");
  EXPECT_EQ(KeysOf(kGenerator),
            "Funktion Ampl Phase Offs Multi NumberOfValues Dat_Kanal HDatNam SnglSht Frequenz "
            "PWM100ns PWMArr PWMOrFM OnlKlm OnlTyp PWMDiv");
  EXPECT_EQ(KeysOf({ConfigKind::kProcessType}), "");
}

TEST_F(ConfigurationText, EveryKeyKeepsAValueOfItsOwn) {
  for (const ConfigSubject& subject : {kCounters, kGenerator}) {
    std::vector<std::pair<std::string, int>> written;
    std::string text;
    std::istringstream keys(KeysOf(subject));
    for (std::string key; keys >> key;) {
      // Values start at 2 and rise by one per key, so they differ from each other and from 0 and
      // 1. The interrupt switch holds no more than on or off and gets 1.
      written.emplace_back(key, key == "InterruptMeasureMode" ? 1 : written.size() + 2);
      text += Concat(key, '=', written.back().second, "|\r\n");
    }
    ApplyConfigurationText(subject, text);
    for (const auto& [key, value] : written) {
      // Real numbers are written with decimals and lists with further items, so the leading
      // integer is compared: V_Min, the fourteenth key, gets 15 and comes back as "15,00000000|"
      // and so on.
      EXPECT_EQ(ReadLeadingInteger(ValueOf(subject, key)), value) << key;
    }
  }
}

// Ampl, Offs and Phase are written as value * 204.8 + 2048: 5 gives 1024 + 2048 = 3072, and an
// unset 0 gives 2048. The PID values other than PIDP use value * 3276.8 + 32768 here, so 5 gives
// 49152. An offset of -11 would fall below zero and is written as 0, and a PIDMax of 12 would give
// 72089 and is written as 65535. Phase and PIDGain are not cut: -45 gives -7168, and 50 gives
// 196608.
TEST_F(ConfigurationText, NumbersAreWrittenInTheFormOfTheirKey) {
  counters_.Channels[0].V_Min = -2.56;
  counters_.Pid[0] = {.PIDP = 1.23456789, .PIDGain = 50, .PIDSoll = 5, .PIDMax = 12};
  generator_.Channels[0] = {{.Ampl = 5, .Offs = -11, .Phase = 90, .Multi = 4'000'000'000},
                            1234.567};
  generator_.Channels[1].Phase = -45;

  EXPECT_EQ(ValueOf(kCounters, "Oversmpl"), Repeat("0|", 64));
  // The value is rounded to one decimal before it is written with eight.
  EXPECT_THAT(ValueOf(kCounters, "V_Min"), StartsWith("-2,60000000|0,00000000|"));
  EXPECT_THAT(ValueOf(kCounters, "PIDP"), StartsWith("1,234568|"));
  EXPECT_THAT(ValueOf(kCounters, "PIDGain"), StartsWith("196608|32768|"));
  EXPECT_THAT(ValueOf(kCounters, "PIDSoll"), StartsWith("49152|"));
  EXPECT_THAT(ValueOf(kCounters, "PIDMax"), StartsWith("65535|"));
  EXPECT_THAT(ValueOf(kGenerator, "Ampl"), StartsWith("3072|2048|"));
  EXPECT_THAT(ValueOf(kGenerator, "Offs"), StartsWith("0|"));
  EXPECT_THAT(ValueOf(kGenerator, "Phase"), StartsWith("20480|-7168|"));
  EXPECT_THAT(ValueOf(kGenerator, "Multi"), StartsWith("4000000000|"));
  EXPECT_THAT(ValueOf(kGenerator, "PWMArr"), StartsWith("1234,57|"));
}

// The scaling of the writing side is undone: (3072 - 2048) / 204.8 = 5 and (16384 - 32768) /
// 3276.8 = -5. PWMArr accepts a point, a comma and an exponent, and a word gives 0. Frequenz reads
// $10 as hexadecimal and ignores the unit behind it.
TEST_F(ConfigurationText, NumbersAreReadInTheFormOfTheirKey) {
  ApplyConfigurationText(kGenerator,
                         "Ampl=3072|\r\nPhase=20480|-7168|1024|\r\nMulti=4000000000|\r\n"
                         "PWMArr=1.5|2,5E3|viel|\r\nFrequenz= $10 Hz\r\n");
  ApplyConfigurationText(kCounters, "PIDGain=196608|\r\nPIDMin=16384|\r\n");

  const auto& channels = generator_.Channels;
  EXPECT_EQ(channels[0].Ampl, 5);
  EXPECT_EQ(std::tie(channels[0].Phase, channels[1].Phase, channels[2].Phase),
            std::tuple(90, -45, -5));
  EXPECT_EQ(channels[0].Multi, 4'000'000'000);
  EXPECT_EQ(std::tie(channels[0].PWMArr, channels[1].PWMArr, channels[2].PWMArr),
            std::tuple(1.5, 2500, 0));
  EXPECT_EQ(generator_.Frequenz, 16);
  EXPECT_EQ(counters_.Pid[0].PIDGain, 50);
  EXPECT_EQ(counters_.Pid[0].PIDMin, -5);
}

// An item counts once a '|' closes it, and an empty item sets 0. The list's line has to end in
// "\r\n"; with a bare "\n" or no line end nothing changes. Of two lines with the same key the
// first counts, and a key without '=' must not pick up the list of the next line.
TEST_F(ConfigurationText, ListChangesOnlyTheChannelsThatItCovers) {
  const std::pair<const char*, std::array<double, 3>> cases[] = {
      {"Ampl=1024|\r\n", {-5, 7, 7}},
      {"Ampl=|1024|3072\r\nOffs=0|\r\n", {0, -5, 7}},
      {"Ampl=1024|\r\nAmpl=0|0|0|\r\n", {-5, 7, 7}},
      {"Ampl=1024|1024|", {7, 7, 7}},
      {"Ampl=1024|1024|\n", {7, 7, 7}},
      {"Ampl\r\nOffs=0|\r\n", {7, 7, 7}},
  };
  for (const auto& [text, amplitudes] : cases) {
    for (int channel = 0; channel < 3; ++channel) generator_.Channels[channel].Ampl = 7;
    ApplyConfigurationText(kGenerator, text);
    for (int channel = 0; channel < 3; ++channel) {
      EXPECT_EQ(generator_.Channels[channel].Ampl, amplitudes[channel]) << text;
    }
  }
}

// datname runs to the end of its line, including '=' and '|'. A search that looked inside the path
// would set Counter to 9, and one that took SSIRes for SSI would set SSI to 1.
TEST_F(ConfigurationText, FileNameIsNeverTakenForAKey) {
  ApplyConfigurationText(kCounters, "datname=C:\\Counter=9|.txt\r\nSSIRes=1|\r\nCounter=5|\r\n");
  ApplyConfigurationText(kGenerator, "HDatNam=Frequenz.dat|\r\nSnglSht=1|\r\nFrequenz=200\r\n");

  EXPECT_EQ(ValueOf(kCounters, "datname"), "C:\\Counter=9|.txt");
  EXPECT_EQ(counters_.Channels[0].Counter, 5);
  EXPECT_EQ(counters_.Channels[0].SSI, 0);
  EXPECT_EQ(generator_.Frequenz, 200);
}

// A line break in a name would start a false line, here one for Maskierung, and a '|' would split
// a list item. Such names are written as "---"; datname is no list and may contain a '|'.
TEST_F(ConfigurationText, FileNameThatWouldBreakTheTextIsReplaced) {
  counters_.datname.Assign("a\nMaskierung=1");
  counters_.Channels[0].Knldt.Assign("a|b");
  counters_.Channels[2].Knldt.Assign("kurve.txt");
  generator_.Channels[1].HDatNam = "a\rb";

  EXPECT_EQ(ValueOf(kCounters, "datname"), "---");
  EXPECT_THAT(ValueOf(kCounters, "Knldt"), StartsWith("---||kurve.txt||"));
  EXPECT_THAT(ValueOf(kGenerator, "HDatNam"), StartsWith("|---||"));
  // Composing the text has left the stored name alone, whereas WriteConfigurationText below
  // replaces it in the settings as well.
  EXPECT_EQ(generator_.Channels[1].HDatNam, "a\rb");

  ConfigTextRequest request{kGenerator};
  WriteConfigurationText(request);
  GlobalFree(request.block);
  EXPECT_EQ(generator_.Channels[1].HDatNam, "---");
}

TEST_F(ConfigurationText, ItemsBeyondTheTablesAreEmptyAndIgnored) {
  CardSetup(1).inputChannelCount = 192;
  ApplyConfigurationText(kCounters, Concat("Bip=", Repeat("1|", 192), "\r\n"));

  // One item is written per input channel, here 192, but the settings behind Bip end after 65.
  // Items beyond that are dropped on reading and written as 0, or as empty where the item is a
  // file name.
  EXPECT_EQ(ValueOf(kCounters, "Bip"), Repeat("1|", 65) + Repeat("0|", 127));
  EXPECT_EQ(ValueOf(kCounters, "Knldt"), Repeat("|", 192));
  EXPECT_EQ(ValueOf(kGenerator, "Multi"), Repeat("0|", 64));
}

// The steps build on each other: the second text lacks the key and has to leave the switch on.
// Read as a number, "01" would mean on; its first character means off.
TEST_F(ConfigurationText, InterruptSwitchGoesByTheFirstCharacter) {
  const std::pair<const char*, bool> steps[] = {
      {"InterruptMeasureMode=10", true},
      {"PreTrig=0\r\n", true},
      {"InterruptMeasureMode=", false},
      {"InterruptMeasureMode=01", false},
  };
  for (const auto& [text, checked] : steps) {
    ApplyConfigurationText(kCounters, text);
    EXPECT_EQ(HardwareDialogModel().interruptMeasurement, checked) << text;
  }
}

TEST_F(ConfigurationText, BlockGrowsWithAnOverlongText) {
  const std::string name(1'200'000, 'n');
  generator_.Channels[0].HDatNam = name;
  ConfigTextRequest request{kGenerator};
  WriteConfigurationText(request);
  {
    const LockedGlobalBlock locked(request.block);
    EXPECT_EQ(std::strlen(locked.As<char>()), uint32_t{request.length});
    EXPECT_THAT(locked.As<char>(), EndsWith("0|\r\n"));
  }
  EXPECT_EQ(GlobalFlags(request.block) & GMEM_LOCKCOUNT, 0);

  generator_.Channels[0].HDatNam.clear();
  ReadConfigurationText(request);
  // EXPECT_EQ would print both strings of 1.2 million characters if they differed.
  EXPECT_TRUE(generator_.Channels[0].HDatNam == name);
}

TEST_F(ConfigurationText, NoMemoryGivesANullHandleAndLeavesTheLength) {
  const auto refuse = [](UINT, SIZE_T) WINAPI -> HGLOBAL { return nullptr; };
  const sim::ImportPatch patch("kernel32.dll", "GlobalAlloc", +refuse);
  // The address merely serves as a handle that is not null, and 77 as a recognisable length, so
  // that clearing the one and keeping the other can be seen.
  ConfigTextRequest request{kBoard, &request, 77};
  WriteConfigurationText(request);

  EXPECT_EQ(HGLOBAL{request.block}, nullptr);
  EXPECT_EQ(uint32_t{request.length}, 77);
  ReadConfigurationText(request);
}

TEST_F(ConfigurationText, BlockIsReadToItsEndOnlyAndFreedWhateverTheKind) {
  // Shrinking leaves the last digits in memory behind the block.
  const HGLOBAL unterminated = BlockWith("SwAdSize=1234");
  ASSERT_EQ(GlobalReAlloc(unterminated, 11, 0), unterminated);
  // The eleven bytes that are left end after "SwAdSize=12"; reading on behind them could give
  // 1234.
  ReadConfigurationText({kBoard, unterminated});
  EXPECT_EQ(CardConfigTable(1).SwAdSize, 12);

  const HGLOBAL unknownKind = BlockWith("SwAdSize=7");
  ReadConfigurationText({{ConfigKind{9}}, unknownKind});
  // GlobalFlags gives this answer for a handle that is no longer valid, which shows that the block
  // was freed although its text was not applied.
  EXPECT_EQ(GlobalFlags(unknownKind), GMEM_INVALID_HANDLE);
  EXPECT_EQ(CardConfigTable(0).SwAdSize, 0);
}

}  // namespace
}  // namespace kx9::driver
