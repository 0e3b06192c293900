// Opening a cold card and a running one.
#include "kx9series/card/startup/card_open.h"

#include "kx9series/card/protocol.h"
#include "kx9series/card/startup/firmware/firmware.h"
#include "tests/kx9series/card/card_layer_test.h"

namespace kx9::driver {
namespace {

using sim::Fault;
using sim::HostFlag;
using sim::ReadsParameter;
using sim::Sent;
using testing::ElementsAre;
using testing::IsEmpty;

class CardStart : public CardLayerTest {
 protected:
  void ExpectFailedStart(const sim::Card& card) {
    EXPECT_FALSE(CardOpen(0));
    EXPECT_FALSE(IsCardOpen(0));
    EXPECT_FALSE(card.HasFlag(HostFlag::kKernelLoaded));
    EXPECT_FALSE(card.HasFlag(HostFlag::kLocked));
    EXPECT_EQ(machine.driver.OpenHandles(), 0u);
  }
};

TEST_F(CardStart, AColdCardIsStartedWordForWord) {
  sim::Card& card = machine.PlugCold(sim::kFenn);
  ASSERT_TRUE(CardOpen(0));

  sim::Words bootWords = {262, 0x100};
  std::ranges::copy(kBootProgramWords, std::back_inserter(bootWords));
  EXPECT_EQ(card.bootWords, bootWords);
  const auto reset = Sent(sim::kHostReset);
  const auto& table8 = kModelTables[7];
  EXPECT_THAT(card.Log(),
              testing::ElementsAreArray({
                  reset,
                  reset,
                  reset,
                  reset,
                  reset,
                  reset,  //
                  Sent({68}, {0xD01000, 7174}),
                  Sent({87}, {3, 1, 0x400, 0x0AF080, 0x000410, 0xFFFFFF}),
                  Sent({87}, {2, 3, 0x10, 0x000001, 0x800000}),
                  Sent({87}, {1, 5, 0x20, 0x123456}),
                  Sent({87}, {1, 7, 0x400, 0}),
                  Sent({115, 1}, {0x060000, 0x800000, 0x010000, 0x870000, 0x010000, 0x860000}),
                  Sent({115, 14}),
                  Sent({115, 13}, {std::begin(table8), std::end(table8)}),
                  ReadsParameter(0),
                  ReadsParameter(9),
                  ReadsParameter(10),
                  ReadsParameter(11),
              }));
  EXPECT_THAT(machine.clock.Sleeps(), ElementsAre(500, 100, 500, 500, 10, 10, 10, 10, 500, 500));
  EXPECT_EQ(card.ControlRegister(), 0x9200u);
  EXPECT_THAT(
      machine.traces.Lines(),
      testing::IsSupersetOf(
          {"[ADAPTER0] InterfaceState: CSR(failed) CTR(00000900) STR(00000003) CVR(0000800A) ",
           "[ADAPTER0] revision 0000011D-00150600-00000106", "[ADAPTER0] analog extension: 000000",
           "[ADAPTER0] digital extension: 000000"}));
}

TEST_F(CardStart, AWarmCardIsOnlyIdentifiedAndOnlyByItsFirstOpener) {
  sim::Card& card = machine.Plug(sim::kFenn);
  {
    const CardOpening first(0);
    ASSERT_TRUE(first);
    EXPECT_THAT(card.TakeLog(),
                ElementsAre(Sent({68}, {0xD01000, 7174}), ReadsParameter(0), ReadsParameter(9),
                            ReadsParameter(10), ReadsParameter(11)));
    const int64_t accesses = card.RegisterAccesses();
    EXPECT_TRUE(CardOpen(0));
    EXPECT_EQ(card.RegisterAccesses(), accesses);
    EXPECT_EQ(CardClose(0), 1);
  }
  EXPECT_THAT(machine.clock.Sleeps(), IsEmpty());
  EXPECT_FALSE(IsCardOpen(0));
  EXPECT_EQ(CardClose(0), 0);
  EXPECT_EQ(CardSettings(0).model, 29) << "the identification outlives the opening";
}

TEST_F(CardStart, TheFirstOpeningSetsTheFlagsThatFollowFromTheModel) {
  machine.Plug(sim::kNewerBoard);
  machine.PlugCold(sim::kRestricted);
  ASSERT_TRUE(CardOpen(0));
  ASSERT_TRUE(CardOpen(1));
  EXPECT_TRUE(CardSettings(0).counters32Bit);
  EXPECT_TRUE(CardSettings(1).restricted);
}

TEST_F(CardStart, TwoCardsAreOpenAtOnceEachWithItsOwnKernel) {
  sim::Card& fenn = machine.PlugCold(sim::kFenn);
  sim::Card& tervano = machine.PlugCold(sim::kTervano);
  ASSERT_TRUE(CardOpen(0));
  ASSERT_TRUE(CardOpen(1));
  ASSERT_TRUE(CardOpen(1));
  for (const int absent : {-1, 2, 15, 16}) EXPECT_FALSE(CardOpen(absent));
  EXPECT_EQ(OpenCardCount(), 2);

  EXPECT_EQ(fenn.program, sim::StandardKernel().records);
  EXPECT_EQ(tervano.program, sim::TervanoKernel().records);
  EXPECT_EQ(CardInfo(0).modelName.View(), "fennPCI/HS");
  EXPECT_EQ(CardInfo(1).modelName.View(), "TERVANO/PCI");
  EXPECT_TRUE(SendConfirmed(1, command::kWriteParameter, Words(200, 7)));
  EXPECT_EQ(fenn.parameters.Get(200), 0);
  EXPECT_EQ(tervano.parameters.Get(200), 7);

  CloseAllCards();
  EXPECT_EQ(OpenCardCount(), 0);
  EXPECT_EQ(machine.driver.OpenHandles(), 0u);
  EXPECT_EQ(CardSettings(1).windowAddress, 0u);
}

TEST_F(CardStart, ASilentCardStaysClosedAndStartsOnceItAnswers) {
  sim::Card& card = machine.PlugCold(sim::kFenn);
  card.Fail(Fault::kSilent);
  ExpectFailedStart(card);
  card.Recover();
  EXPECT_TRUE(CardOpen(0));
  EXPECT_EQ(card.CurrentStage(), sim::Stage::kKernel);
}

TEST_F(CardStart, ACardThatKeepsItsDataFormatsIsGivenUp) {
  sim::Card& card = machine.PlugCold(sim::kFenn);
  card.JamControlBits(1 << 12);
  ExpectFailedStart(card);
  EXPECT_THAT(card.bootWords, IsEmpty());
}

TEST_F(CardStart, AKernelFileThatIsBrokenEmptyOrMissingLeavesTheCardClosed) {
  sim::Card& card = machine.PlugCold(sim::kFenn);
  for (const char* text : {"1\nP100\n1\n2\nP200\n1\n", ""}) {
    machine.hostFolder.Write("KX9KRNL.ZPCI", text);
    ExpectFailedStart(card);
  }
  machine.hostFolder.Remove("KX9KRNL.ZPCI");
  ExpectFailedStart(card);
  EXPECT_THAT(machine.messageBoxes.Texts(), IsEmpty());

  machine.hostFolder.Write("..\\KX9KRNL.ZPCI", sim::StandardKernel().FileText());
  EXPECT_TRUE(CardOpen(0)) << "the parent folder serves as well";
}

}  // namespace
}  // namespace kx9::driver
