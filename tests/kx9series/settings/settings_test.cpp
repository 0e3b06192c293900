// The settings tables, and looking up boards, handle types and channels by name.
#include <gtest/gtest.h>

#include <utility>

#include "kx9series/settings/dialog_model.h"
#include "kx9series/settings/measurement_settings.h"
#include "kx9series/settings/tables.h"

namespace kx9::driver {
namespace {

// Checks the tables that hold the settings of each board and the functions that find boards,
// handle kinds and channels by name. The tables are shared by the whole process and handed out by
// reference, so a test edits an entry in place and sees the effect of later calls through the same
// reference. Freezing copies a board's settings into its measurement record. Look-ups do not
// report failure: an unknown name or number leads to a fallback entry.
TEST(SettingsTables, OpeningKeepsTheGainThatLoadingClears) {
  // The highest board and channel with an entry of their own, which a loop that stops too early
  // would miss.
  TInputChannelConfig& last = ChannelSettingsTable(3)[InputKind::kHighSpeedCounter].Channels[64];
  last = {.Oversmpl = 2, .PGA = 3, .SSI = 24, .SSIClk = 1, .SSIRes = 1, .SSIFrq = 2};

  InitCardTableDefaults();
  EXPECT_EQ(CardConfigTable(3).DiskDatName.View(), "KX9PCI");
  // Opening resets these fields but keeps the gain of 3, which only loading clears.
  EXPECT_EQ(std::tie(last.Bip, last.SSI, last.SSIClk, last.SSIRes, last.SSIFrq, last.PGA),
            std::tuple(1, 8, 0, 0, 0, 3));
  // Plain analogue inputs differ from the other kind checked here: their Bip default is 0, not 1.
  EXPECT_EQ(ChannelSettingsTable(3)[InputKind::kPlainAnalog].Channels[0].Bip, 0);
  EXPECT_EQ(CardConfigTable(4).DiskDatName.View(), "");

  InitLoadDefaults();
  EXPECT_EQ(last.PGA, 0);
  EXPECT_EQ(last.Oversmpl, 2);
}

TEST(SettingsTables, ChannelWithoutAnEntryReadsTheDefaultsAndKeepsNothing) {
  TInputTypeBlock& block = ChannelSettingsTable(0)[InputKind::kAnalog];
  // 65 is the first number past the last entry.
  for (const int32_t channel : {65, 191, -1, INT32_MAX}) {
    // The write compiles and runs but is lost, because the next access yields the defaults again.
    block.Channels[channel].PGA = 3;
    EXPECT_EQ(block.Channels[channel].PGA, 0);
    EXPECT_EQ(block.Channels[channel].Bip, 1);
    EXPECT_EQ(std::as_const(block).Channels[channel].Bip, 1);
  }
}

TEST(SettingsTables, StrayBoardsAndKindsStayInsideTheTables) {
  for (const int board : {-1, 5, 16}) {
    // Addresses are compared, as equal contents would not prove that it is the same entry. Entry 4
    // takes in the strays.
    EXPECT_EQ(&CardConfigTable(board), &CardConfigTable(4));
    EXPECT_EQ(&MeasurementSettingsTable(board), &MeasurementSettingsTable(4));
  }
  OutputBlocks& outputs = OutputSettingsTable(0);
  EXPECT_EQ(&outputs[OutputKind{0}], &outputs[OutputKind::kAnalog]);
  EXPECT_EQ(&outputs[OutputKind{10}], &outputs[OutputKind::kAnalog]);
}

TEST(SettingsTables, FrozenSettingsSurviveLaterEdits) {
  TBlockOutputChannel& generator = OutputSettingsTable(1)[OutputKind::kAnalogFunction].Channels[2];
  TInputChannelConfig& input = ChannelSettingsTable(1)[InputKind::kAnalog].Channels[5];
  generator.HDatNam = "C:\\Signale\\Fahrprofil.dat";
  input.Oversmpl = 4;
  FreezeSettings(1);
  // Changes one character in place, which would show through if the record shared the text instead
  // of holding its own copy.
  generator.HDatNam[0] = 'D';
  input.Oversmpl = 0;

  const TInterruptMeasurementSettings& record = MeasurementSettingsTable(1);
  EXPECT_EQ(record.outputs[OutputKind::kAnalogFunction].Channels[2].HDatNam,
            "C:\\Signale\\Fahrprofil.dat");
  EXPECT_EQ(record.inputs[InputKind::kAnalog].Channels[5].Oversmpl, 4);
}

TEST(LookUps, HandleNamesIgnoreCaseAndFallBackToTheFirst) {
  EXPECT_EQ(InputKindOfHandle("hs_counter_in"), InputKind::kHighSpeedCounter);
  // An output's name is unknown among the inputs, so the first kind is returned.
  EXPECT_EQ(InputKindOfHandle("PWM_Out"), InputKind::kAnalog);
  EXPECT_EQ(OutputHandleIndex("pwm_OUT"), 4);
  EXPECT_EQ(OutputKindOfHandle("Relais_Out"), OutputKind::kRelay);
  EXPECT_EQ(OutputHandleIndex(""), 0);
}

TEST(LookUps, BoardIsFoundExactlyOrByItsFirstEightCharacters) {
  // A full match ignores case. Failing that, the first board with the same eight leading
  // characters is taken, so TERVANO/USB_3 finds board 1 and not the more similar board 2. This
  // second step minds case and needs more than the eight characters, hence 0 for tervano/X and
  // TERVANO/.
  HardwareDialogModel().boardNames = {"ZO_0", "TERVANO/PCI_1", "TERVANO/USB_2"};
  const std::pair<const char*, int> cases[] = {
      {"tervano/usb_2", 2}, {"TERVANO/USB_3", 1}, {"TERVANO/X", 1},
      {"TERVANO/", 0},      {"tervano/X", 0},     {"", 0},
  };
  for (const auto& [name, board] : cases) EXPECT_EQ(FindBoardIndex(name), board) << name;
}

TEST(LookUps, ExactChannelNameWinsOverOneThatContainsIt) {
  // Holds only while no names have been entered, so it has to come before the next line.
  EXPECT_EQ(FindChannelByName("Kanal 1"), 0);
  // The longer name stands first on purpose: Kanal 1 is contained in it, yet must find its own
  // entry. Kanal alone takes the first entry that contains it, case counts, and a negative channel
  // number is answered with 0.
  HardwareDialogModel().channelNameMap = {{"Kanal 10", 9}, {"Kanal 1", 3}, {"Druck", -2}};
  const std::pair<const char*, int> cases[] = {
      {"Kanal 1", 3}, {"Kanal 10", 9}, {"Kanal", 9}, {"kanal 1", 0}, {"Druck", 0},
  };
  for (const auto& [name, channel] : cases) EXPECT_EQ(FindChannelByName(name), channel) << name;
}

}  // namespace
}  // namespace kx9::driver
