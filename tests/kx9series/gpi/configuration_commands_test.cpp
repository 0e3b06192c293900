// DIAdem's configuration commands, through the driver that ships.
#include <gmock/gmock.h>

#include "common/text.h"
#include "sim/diadem/diadem.h"
#include "sim/windows/import_patch.h"
#include "tests/support/machine_test.h"

namespace kx9::sim {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// The constructor loads the driver and TearDown wants the simulated DIAdem to have recorded no
// breach, so a test that unloads the driver midway has to load it again before going on.
class ConfigurationCommands : public MachineTest {
 protected:
  ConfigurationCommands() { diadem.Load(); }
  void TearDown() override { EXPECT_THAT(diadem.Breaches(), IsEmpty()); }

  // The request is a packed record of 12 bytes: the result at 0, the subcommand at 4 and the
  // address of the caller's answer at 8. It is filled with '?' first, so a 0 at the front must
  // have come from the driver.
  void Ask(uint32_t subCode, HostMemory& answer) {
    HostMemory request(12, '?');
    request.Set(4, subCode);
    request.Set(8, answer.Address());
    diadem.UserCommand(4, request.Address());
    EXPECT_EQ(request.Get<int32_t>(0), 0);
  }

  // Calls share typeAnswer and rewrite just its first four bytes, so the reference shows the
  // latest answer, and bytes the driver leaves alone keep their earlier content.
  HostMemory& AskForType(uint32_t type) {
    typeAnswer.Set(0, type);
    Ask(2, typeAnswer);
    return typeAnswer;
  }

  // Leaves its opening unclosed, so repeated calls nest. The planted name EIGEN gives way to
  // KX9PCI only if this opening filled the defaults.
  bool OpeningFillsTheDefaults() {
    diadem.Configure(Subject::Board(""), {"DiskDatName=EIGEN"});
    diadem.OpenConfiguration();
    return diadem.Text(Subject::Board("")).starts_with("DiskDatName=KX9PCI\r\n");
  }

  Diadem diadem{machine};
  HostMemory typeAnswer{71, '?'};
};

TEST_F(ConfigurationCommands, OnlyTheOutermostOpeningFillsTheDefaults) {
  EXPECT_TRUE(OpeningFillsTheDefaults());
  EXPECT_FALSE(OpeningFillsTheDefaults());
  diadem.CloseConfiguration();
  EXPECT_FALSE(OpeningFillsTheDefaults());
  // Two openings are outstanding, so the third closing is one too many. It must not push the count
  // below zero, or the next opening would not pass for the outermost.
  for (int closing = 0; closing < 3; ++closing) diadem.CloseConfiguration();
  EXPECT_TRUE(OpeningFillsTheDefaults());

  // One opening is still outstanding, yet the next one fills the defaults again: these two
  // callbacks start the count afresh.
  diadem.CallBack(0x11, 0, nullptr);
  diadem.CallBack(0x10, 0, nullptr);
  EXPECT_TRUE(OpeningFillsTheDefaults());
}

TEST_F(ConfigurationCommands, OpeningStartsTheCardsAndGivesThemTheirNames) {
  const Card& cold = machine.PlugCold(kFenn);
  machine.Plug(kTervano);
  diadem.OpenConfiguration();
  EXPECT_EQ(cold.CurrentStage(), Stage::kKernel);

  // The text is stored under the second card's name and read back by index: card 2, channel 3
  // finds the third entry of the list, while the same channel of card 1 stays at 0.
  diadem.Configure(Subject::Inputs("TERVANO/PCI_1", "Analog_In"), {"PGA=0|0|3|"});
  EXPECT_EQ(diadem.Get<int32_t>({"PGAGain", 2, 3}), 3);
  EXPECT_EQ(diadem.Get<int32_t>({"PGAGain", 1, 3}), 0);
}

TEST_F(ConfigurationCommands, StoredTextSurvivesUnloading) {
  const Subject generator = Subject::Outputs("", "Analog_Function");
  diadem.Set({"FuncGen_Phase", 1, 64}, 90.0);
  diadem.Set({"FuncGen_File", 1, 2}, std::string("C:\\Prüfstand\\Frequenz.dat"));
  // The text has to be fetched before unloading; afterwards it is all that carries the settings
  // into the newly loaded driver.
  const std::string stored = diadem.Text(generator);
  diadem.Unload();

  diadem.Load();
  diadem.SetText(generator, stored);
  EXPECT_EQ(diadem.Get<double>({"FuncGen_Phase", 1, 64}), 90);
  EXPECT_EQ(diadem.Get<std::string>({"FuncGen_File", 1, 2}), "C:\\Prüfstand\\Frequenz.dat");
  EXPECT_EQ(diadem.Get<int32_t>({"FuncGen_BaseFreq"}), 0);
}

TEST_F(ConfigurationCommands, VersionsGoToTheMessageModule) {
  diadem.UserCommand(3, nullptr);
  EXPECT_THAT(diadem.Messages().versions, ElementsAre("2.00", "2.01", "4.30"));
}

TEST_F(ConfigurationCommands, FourDevicesAreOffered) {
  HostMemory count(4, '?');
  Ask(3, count);
  // Subcommand 3 still reports 0 in the request, but leaves the answer untouched.
  EXPECT_EQ(count.Text(0, 4), "????");
  Ask(0, count);
  EXPECT_EQ(count.Get<int32_t>(0), 4);

  HostMemory device(25, '?');
  // The caller puts the device number at 0; the driver adds a name of 17 bytes at 4 and a number
  // at 21, without padding, which makes 25 bytes.
  device.Set(0, 2);
  Ask(1, device);
  EXPECT_EQ(device.Text(4, 17), "KX9Series2");
  EXPECT_EQ(device.Get<int32_t>(21), 14);
}

TEST_F(ConfigurationCommands, FourteenChannelTypesAreOffered) {
  // The numbers on either side of 1 to 14 must leave all 67 bytes behind the type alone. This
  // comes first because a valid type would overwrite the shared buffer.
  for (const uint32_t type : {0, 15}) EXPECT_EQ(AskForType(type).Text(4, 67), std::string(67, '?'));

  std::vector<std::string> types;
  for (uint32_t type = 1; type <= 14; ++type) {
    const HostMemory& answer = AskForType(type);
    types.push_back(
        Concat(answer.Get<int32_t>(4), ' ', answer.Text(25, 17), ' ', answer.Get<int32_t>(63)));
    EXPECT_EQ(answer.Text(8, 17), std::string(17, '?'));
    EXPECT_EQ(answer.Text(42, 21), "KXH9PCI");
    EXPECT_EQ(answer.Get<int32_t>(67), 1);
  }
  // The leading number is 1 for inputs and 2 for outputs. The last one does not identify a type,
  // as 6 and 11 each occur twice; the name does.
  EXPECT_THAT(types, ElementsAre("1 Analog_In 1", "1 Digital_In_Bit 2", "1 Digital_In_Byte 3",
                                 "1 Digital_In_Word 4", "1 Counter_In 5", "1 HS_Counter_In 7",
                                 "2 Analog_Out 10", "2 Digital_Out_Bit 11", "2 Digital_Out_Byte 12",
                                 "2 Digital_Out_Word 13", "2 PWM_Out 9", "2 Analog_Function 6",
                                 "2 Freq_Change 6", "2 Relais_Out 11"));
}

TEST_F(ConfigurationCommands, AskingForACounterTypePutsItOnTheInternalTimer) {
  // In the order of the list above these are Analog_In, HS_Counter_In and PWM_Out. Merely asking
  // for the second changes its stored settings, and no other input's.
  for (const uint32_t type : {1, 6, 11}) AskForType(type);
  EXPECT_THAT(diadem.Text(Subject::Inputs("", "HS_Counter_In")), HasSubstr("\nextTakt=2\r"));
  EXPECT_THAT(diadem.Text(Subject::Inputs("", "Counter_In")), HasSubstr("\nextTakt=0\r"));
  EXPECT_THAT(diadem.Text(Subject::Inputs("", "Analog_In")), HasSubstr("\nextTakt=0\r"));
}

TEST_F(ConfigurationCommands, ANameIsReplacedInTheSettingsOnlyWhenTheTextIsHandedOver) {
  const Subject generator = Subject::Outputs("", "Analog_Function");
  const Variable file{"FuncGen_File", 1, 2};
  diadem.Set(file, std::string("a|b.dat"));
  {
    const auto refuse = [](UINT, SIZE_T) WINAPI -> HGLOBAL { return nullptr; };
    // The patch covers the driver's own import and ends with the braces, so the same request
    // succeeds below. Without memory no text is handed over, and the name must survive.
    const ImportPatch noMemory("kernel32.dll", "GlobalAlloc", +refuse, diadem.Driver().Module());
    EXPECT_EQ(diadem.Text(generator), "");
  }
  EXPECT_EQ(diadem.Get<std::string>(file), "a|b.dat");

  // The bar separates list entries, so a name containing one cannot be stored as it is. Index 2
  // puts the replacement behind an empty first entry.
  EXPECT_THAT(diadem.Text(generator), HasSubstr("\nHDatNam=|---||"));
  EXPECT_EQ(diadem.Get<std::string>(file), "---");
}

TEST_F(ConfigurationCommands, OtherCommandsAndMissingRecordsDoNothing) {
  HostMemory record(20, '?');
  // 0x10000 would pass for command 0 if it were cut to 16 bits.
  for (const uint32_t command : {5, 8, 0x10000}) diadem.UserCommand(command, record.Address());
  for (const uint32_t command : {0, 1, 4}) diadem.UserCommand(command, nullptr);
  EXPECT_EQ(record.Text(0, 20), std::string(20, '?'));
}

}  // namespace
}  // namespace kx9::sim
