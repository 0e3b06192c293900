// Booting a DSP and loading a program into it.
#include "kx9series/card/startup/program_load.h"

#include "common/win32/file.h"
#include "kx9series/card/startup/boot.h"
#include "tests/kx9series/card/card_layer_test.h"

namespace kx9::driver {
namespace {

using sim::Fault;
using sim::HostFlag;
using sim::Sent;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr sim::Command kRecord{87};
constexpr char kThreeRecords[] = "1\nP10\nA\n1\nX20\nB\n1\nY30\nC\n";

// A card that ran a kernel, and so has HS1 set, has been booted anew.
class ProgramLoad : public CardLayerTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(CardPrepare(0));
    card.TakeLog();
  }

  int32_t Load(std::string_view text) {
    machine.hostFolder.Write("kernels\\TEST.ZPCI", text);
    return DspProgramFileLoad(0, machine.hostFolder.Path("kernels"), "TEST.ZPCI");
  }

  sim::Card& card = PlugAndOpen();
};

TEST_F(ProgramLoad, SkippedRecordsCountAndNoCheckValueIsCompared) {
  card.SetFlag(HostFlag::kKernelLoaded, false);
  card.AnswerNext(kRecord, {0xBAD});
  EXPECT_EQ(Load("2\nP0\n1\n2\n1\nPFF000000\n3\n1\nX20\nB\n\n"), 4);
  EXPECT_THAT(card.Log(), ElementsAre(Sent(kRecord, {1, 3, 0x20, 0xB})));
  EXPECT_TRUE(card.HasFlag(HostFlag::kKernelLoaded));
}

TEST_F(ProgramLoad, ARecordThatFailsOnceIsRepeated) {
  card.Fail(Fault::kSilent, {.after = 1, .times = 1});
  EXPECT_EQ(Load(kThreeRecords), 3);
  EXPECT_THAT(card.program, ElementsAre(sim::ProgramRecord{'P', 0x10, {0xA}},
                                        sim::ProgramRecord{'X', 0x20, {0xB}},
                                        sim::ProgramRecord{'Y', 0x30, {0xC}}));
}

TEST_F(ProgramLoad, ARecordThatFailsTwiceEndsTheLoad) {
  for (const char* text : {kThreeRecords, "1\nP10\nA\n1\nE10\n0\n"}) {
    SCOPED_TRACE(text);
    card.program.clear();
    card.SetFlag(HostFlag::kKernelLoaded);
    card.Fail(Fault::kSilent, {.after = 1, .times = 2});
    EXPECT_EQ(Load(text), kCardFailure);
    EXPECT_EQ(card.program.size(), 1u);
    EXPECT_FALSE(card.HasFlag(HostFlag::kKernelLoaded));
  }
}

TEST_F(ProgramLoad, AnEmptyFileLeavesTheKernelFlagAndABrokenOneClearsIt) {
  EXPECT_EQ(Load(""), 0);
  EXPECT_TRUE(card.HasFlag(HostFlag::kKernelLoaded));
  EXPECT_EQ(Load("1\nP10\nA\n2\nP20\nB\n"), kCardFailure);
  EXPECT_FALSE(card.HasFlag(HostFlag::kKernelLoaded));
  EXPECT_THAT(card.Log(), IsEmpty());
}

TEST_F(ProgramLoad, AFileThatCannotBeOpenedIsReported) {
  const std::string path = machine.hostFolder.Path("HELD.ZPCI");
  const UniqueHandle held(CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, 0, {}));
  EXPECT_EQ(DspProgramFileLoad(0, machine.hostFolder.Path(), "HELD.ZPCI"), kCardFailure);
  EXPECT_THAT(machine.messageBoxes.Texts(),
              ElementsAre("Fehler: Datei " + path + " nicht gefunden"));
}

TEST_F(ProgramLoad, ACardWhoseLockIsHeldIsNotReset) {
  card.SetFlag(HostFlag::kLocked);
  EXPECT_FALSE(CardPrepare(0));
  EXPECT_THAT(card.Log(), IsEmpty());
}

TEST_F(ProgramLoad, ABootThatStallsEndsWithAResetAndAFreeLock) {
  // The DSP stands still from the last of the six resets on, and its queue fills.
  card.Fail(Fault::kSilent, {.after = 5});
  machine.clock.ClearSleeps();
  EXPECT_FALSE(BootProgramLoad(0));
  EXPECT_THAT(machine.clock.Sleeps(), ElementsAre(500, 100, 500, 500, 100, 500, 500));
  EXPECT_FALSE(card.HasFlag(HostFlag::kLocked));
}

}  // namespace
}  // namespace kx9::driver
