// Classifying, starting and listing the cards when the configuration is opened.
#include "kx9series/config/card_setup.h"

#include <gmock/gmock.h>

#include "kx9series/card/card_table.h"
#include "kx9series/config/board_list.h"
#include "kx9series/settings/dialog_model.h"
#include "kx9series/settings/setup_values.h"
#include "tests/support/card_log.h"
#include "tests/support/machine_test.h"

namespace kx9::driver {
namespace {

using sim::CardModel;
using sim::HostFlag;
using sim::Sent;
using testing::Contains;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;

constexpr sim::Command kPortWrite{108};
constexpr sim::Command kLineDirection{109};
constexpr sim::Command kExtensionCount{119, 1};
constexpr sim::Command kKernelVersion{115, 3};

class CardSetupTest : public sim::MachineTest {
 protected:
  ~CardSetupTest() override { CloseAllCards(); }

  void FitTtlExtensions(int32_t installed, int32_t count) {
    machine.registry.SetInteger("InstalledTTLExtensions0", installed);
    machine.registry.SetInteger("NumberOfTTLExtensions0", count);
  }
};

struct Classification {
  CardModel model;
  InterfaceKind kind;
  bool largeBuffers;
  int32_t counterClock;
  bool periphery = false;
};

constexpr Classification kClassifications[] = {
    {{"NameOverrulesNumber", "QV_RX-16 PCI/F", "2004-Z09"}, InterfaceKind::kFenn, true, 10'000'000},
    {{"BoardZ06", "fennPCI/HS_2", "2004-Z06"}, InterfaceKind::kFenn, false, 10'000'000},
    {{"BoardZ08", "Sonderbau", "2004-Z08"}, InterfaceKind::kFenn, false, 10'000'000},
    {{"BoardZ09", "Sonderbau", "2004-Z09"}, InterfaceKind::kTervano, true, 10'000'000},
    {{"BoardZ0E", "Sonderbau", "2004-Z0E"}, InterfaceKind::kUnclassified, false, 10'000'000},
    {{"ForeignBoard", "Sonderbau", "2004-X07"}, InterfaceKind::kUnclassified, false, 10'000'000},
    {{"ShortNumber", "Sonderbau", "2004-Z"}, InterfaceKind::kUnclassified, false, 10'000'000},
    {{"Periphery", "ZO/Inkr/4/S", ""}, InterfaceKind::kFenn, false, 10'000'000, true},
    {{.label = "Tervano42", .name = "TERVANO/USB", .model = 42},
     InterfaceKind::kTervano,
     true,
     500'000},
    {{.label = "LastSlowFirmware", .name = "fennPCI/HS", .firmware = 0x11001},
     InterfaceKind::kFenn,
     true,
     500'000},
    {{.label = "FirstFastFirmware", .name = "fennPCI/HS", .firmware = 0x11002},
     InterfaceKind::kFenn,
     true,
     10'000'000},
};

class CardClass : public CardSetupTest, public testing::WithParamInterface<Classification> {};

TEST_P(CardClass, GoesByProductionNumberAndModelName) {
  const Classification& expected = GetParam();
  machine.Plug(expected.model);
  SetupCards();

  EXPECT_EQ(CardSettings(0).interfaceKind, expected.kind);
  EXPECT_EQ(CardSettings(0).largeBuffers, expected.largeBuffers);
  EXPECT_EQ(CardSettings(0).counterClock, expected.counterClock);
  EXPECT_EQ(CardSetup(0).peripheryModule, expected.periphery);
}

INSTANTIATE_TEST_SUITE_P(Cards, CardClass, testing::ValuesIn(kClassifications),
                         [](const auto& row) { return std::string(row.param.model.label); });

TEST_F(CardSetupTest, RunningCardsStayOpenOnceAndCostNoWait) {
  CardModel extended = sim::kTervano;
  extended.digitalExtension = 0x204;
  sim::Card& tervano = machine.Plug(extended);
  machine.Plug({.name = "fennPCI/HS", .analogExtension = 7, .dma = false});
  machine.registry.SetInteger("EnableDMA", 1);
  SetupCards();
  ListBoards();

  EXPECT_EQ(AdapterOf(0)->OpenCount(), 1);
  EXPECT_EQ(AdapterOf(1)->OpenCount(), 1);
  EXPECT_THAT(machine.clock.Sleeps(), IsEmpty());
  EXPECT_THAT(tervano.Log(), Contains(sim::WritesParameter(1, 0)));
  EXPECT_EQ(CardSetup(0).amplifierCodes, 3u);
  EXPECT_EQ(CardSetup(0).dspParameter10, 0x204u);
  EXPECT_EQ(CardSetup(1).amplifierCodes, 0u);
  EXPECT_TRUE(DriverSetup().dmaAvailableAny);
}

TEST_F(CardSetupTest, CardLeftLockedIsRestarted) {
  sim::Card& card = machine.Plug(sim::kTervano);
  SetupCards();
  card.SetFlag(HostFlag::kLocked);
  card.LeaveUnread({1, 2, 3});
  SetupCards();

  EXPECT_FALSE(card.HasFlag(HostFlag::kLocked));
  EXPECT_TRUE(card.HasFlag(HostFlag::kKernelLoaded));
  EXPECT_FALSE(card.program.empty());
  EXPECT_THAT(machine.clock.Sleeps(), testing::IsSupersetOf({50, 500}));
  EXPECT_EQ(CardInfo(0).modelName.View(), "TERVANO/PCI");
  EXPECT_EQ(card.CurrentStage(), sim::Stage::kKernel);
}

TEST_F(CardSetupTest, CardWhoseLockSticksIsSkipped) {
  sim::Card& stuck = machine.Plug(sim::kFenn);
  machine.Plug(sim::kPeriphery);
  stuck.SetFlag(HostFlag::kLocked);
  stuck.JamControlBits(1 << 14);
  SetupCards();

  EXPECT_THAT(stuck.Log(), IsEmpty());
  EXPECT_TRUE(CardSetup(1).peripheryModule);
}

TEST_F(CardSetupTest, RegistrySwitchesKeepTheirLowByte) {
  machine.Plug(sim::kFenn);
  machine.registry.SetInteger("UseSWADTeil", 257);
  machine.registry.SetInteger("DebugStopAfterStart", 2);
  machine.registry.SetInteger("DebugStopBeforeChannelSet", 3);
  machine.registry.SetText("DebugStopAfterChannelSet", "1");
  DriverSetup().debugStopAfterChannelSet = 1;
  SetupCards();

  const DriverSetupValues& values = DriverSetup();
  EXPECT_EQ(std::tie(values.useSoftwareAd, values.debugStopAfterStart,
                     values.debugStopBeforeChannelSet, values.debugStopAfterChannelSet),
            std::tuple(1, 2, 3, 0));
  EXPECT_FALSE(values.dmaAvailableAny);
}

TEST_F(CardSetupTest, ExtensionsLengthenTheInputListsOfATervanoOnly) {
  CardModel with128Inputs = sim::kTervano;
  with128Inputs.analogExtension = 0x18;
  machine.Plug(with128Inputs);
  machine.Plug(sim::kFenn);
  machine.registry.SetInteger("InstalledTTLExtensions1", 1);
  machine.registry.SetInteger("NumberOfTTLExtensions1", 2);

  const struct {
    int32_t installed;
    int32_t count;
    int32_t channels;
  } cases[] = {{1, 2, 256}, {0, 2, 192}, {1, 1, 192}, {1, -1, 192}, {1, INT32_MAX, 4096}};
  for (const auto& [installed, count, channels] : cases) {
    FitTtlExtensions(installed, count);
    SetupCards();
    EXPECT_EQ(CardSetup(0).inputChannelCount, channels) << count;
    EXPECT_EQ(CardSetup(1).inputChannelCount, 64);
  }
}

TEST_F(CardSetupTest, ListingLeavesExtensionLinesAsInputsThatLatchLow) {
  sim::Card& card = machine.Plug(sim::kTervano);
  SetupCards();
  FitTtlExtensions(1, 1);
  card.TakeLog();
  ListBoards();

  std::vector expected{Sent(kExtensionCount, {1, 1, 1})};
  for (int line = 0; line < 128; ++line) expected.push_back(Sent(kLineDirection, {line, 1}));
  for (int port = 0; port < 8; ++port) expected.push_back(Sent(kPortWrite, {port, 0}));
  for (int line = 0; line < 128; ++line) expected.push_back(Sent(kLineDirection, {line, 0}));
  expected.push_back(Sent(kKernelVersion));
  EXPECT_THAT(card.TakeLog(), ElementsAreArray(expected));

  FitTtlExtensions(1, 0);
  ListBoards();
  EXPECT_THAT(card.TakeLog(), ElementsAre(Sent(kPortWrite, {0, 0}), Sent(kKernelVersion)));

  FitTtlExtensions(0, 2);
  ListBoards();
  EXPECT_THAT(card.TakeLog(), ElementsAre(Sent(kKernelVersion)));
  EXPECT_EQ(CardSetup(0).ttlExtensionLines, 256);
}

TEST_F(CardSetupTest, BoardsAreListedByModelAndNumber) {
  machine.Plug({.name = "fennPCI/HS/16/20"}).kernelVersion = "Kernel 1.0";
  machine.Plug({.name = "fennPCI/HS",
                .inputWidth = sim::ConverterWidth::kEither,
                .outputWidth = sim::ConverterWidth::k12Bit});
  ListBoards();
  ListBoards();

  const DialogModel& dialog = HardwareDialogModel();
  EXPECT_THAT(dialog.boardNames, ElementsAre("fennPCI/HS/16/_0", "fennPCI/HS_1"));
  EXPECT_THAT(dialog.adWidths, ElementsAre("12 Bit", "16 Bit"));
  EXPECT_THAT(dialog.daWidths, ElementsAre("12 Bit"));
  EXPECT_EQ(CardSetup(0).kernelVersionText, "Kernel 1.0");
  EXPECT_FALSE(IsBoardUninstalled(0));
  EXPECT_EQ(machine.driver.OpenHandles(), 0u);
}

TEST_F(CardSetupTest, WithoutACardAStandInIsListed) {
  SetupCards();
  ListBoards();

  EXPECT_THAT(HardwareDialogModel().boardNames, ElementsAre("Uninstalled KX9PCI-Device"));
  EXPECT_TRUE(IsBoardUninstalled(0));
  const CardInfoRecord& info = CardInfo(0);
  EXPECT_THAT(
      (std::vector<int>{info.analogInputs.count, info.analogOutputs.count, info.ttlLines.count,
                        info.counters.count, info.highSpeedCounters.count, info.pwmChannels.count}),
      ElementsAre(64, 32, 32, 1, 4, 1));
}

}  // namespace
}  // namespace kx9::driver
