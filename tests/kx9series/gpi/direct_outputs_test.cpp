// The commands with which a script sets an output.
#include <cmath>

#include "sim/diadem/diadem.h"
#include "sim/windows/loaded_dll.h"
#include "sim/windows/paths.h"
#include "tests/support/card_log.h"
#include "tests/support/machine_test.h"

namespace kx9::sim {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

// Calls the exported functions directly, as a script would, without DIAdem having loaded the
// driver first unless a test does so itself.
class DirectOutputs : public MachineTest {
 protected:
  // Each command has closed its card again.
  void TearDown() override { EXPECT_EQ(machine.driver.OpenHandles(), 0u); }

  // Has to stand before the function pointers: members are initialised in order of declaration,
  // and the pointers are looked up in this DLL by ordinal.
  LoadedDll dll{ShippedPath("AddInfo\\KX9SERIES.DLL")};
  int32_t(WINAPI* setAnalogOut)(int32_t, int32_t,
                                double) = dll.Export<int32_t WINAPI(int32_t, int32_t, double)>(13);
  int32_t(WINAPI* setDigitalOut)(int32_t, int32_t, int32_t) =
      dll.Export<int32_t WINAPI(int32_t, int32_t, int32_t)>(14);
  int32_t(WINAPI* setPwmOut)(int32_t, int32_t, int32_t, int32_t) =
      dll.Export<int32_t WINAPI(int32_t, int32_t, int32_t, int32_t)>(15);
};

TEST_F(DirectOutputs, SetAnalogOutStartsTheCardAndKeepsToTheConvertersRange) {
  Card& card = machine.PlugCold(kTwelveBit);
  EXPECT_EQ(setAnalogOut(0, 0, 2.5), 0);
  EXPECT_EQ(setAnalogOut(0, 1, 10.0), 0);
  EXPECT_EQ(setAnalogOut(0, 2, -1e300), 0);
  EXPECT_EQ(setAnalogOut(0, 3, std::nan("")), -1);
  // A span of 20 covers 2^20 codes, so 2.5 becomes 2.5 * 1048576 / 20 = 131072. 10.0 would be
  // 524288, one above the top code, and is clipped, as is the huge negative value. The NaN is
  // refused, so channel 3 has no entry.
  EXPECT_THAT(card.outputs.analogCodes,
              ElementsAre(Pair(0, 131072), Pair(1, 524287), Pair(2, -524288)));
}

TEST_F(DirectOutputs, SetDigitalOutStartsTheCardAndChangesOneLine) {
  Card& fenn = machine.PlugCold(kFenn);
  Card& tervano = machine.PlugCold(kTervano);
  for (const int card : {0, 1}) {
    for (const int line : {3, 4, 17}) EXPECT_EQ(setDigitalOut(card, line, 1), 0);
    EXPECT_EQ(setDigitalOut(card, 4, 2), 0);
  }
  EXPECT_EQ(fenn.outputs.ports[0].Driven(), 0x020008);
  EXPECT_EQ(tervano.outputs.ports[0].Driven(), 0x0008);
  EXPECT_EQ(tervano.outputs.ports[1].Driven(), 0x0002);
}

TEST_F(DirectOutputs, SetPwmOutStartsTheCardAndDividesAFixedClock) {
  Card& card = machine.PlugCold(kNewerBoard);
  EXPECT_EQ(setPwmOut(0, 5, 3, 50), 0);
  EXPECT_EQ(card.parameters.Get(2), 1 << 20);
  EXPECT_EQ(card.parameters.Get(81), 166'666);

  // Taking the log drops the valid call's entries, so the check below sees just the two refused
  // ones. Neither zero nor a negative value may get as far as command 67.
  card.TakeLog();
  EXPECT_EQ(setPwmOut(0, 0, 0, 50), -1);
  EXPECT_EQ(setPwmOut(0, 0, -1, 50), -1);
  EXPECT_THAT(card.Log({67}), IsEmpty());
}

TEST_F(DirectOutputs, LeaveTheCardOpenForAMeasurement) {
  machine.Plug(kFenn);
  // Local, so that it is gone before TearDown counts the open handles.
  Diadem diadem{machine};
  diadem.Load();
  diadem.InitBoards();

  // After InitBoards the answer is 1 where the same call otherwise gives 0.
  EXPECT_EQ(setAnalogOut(0, 0, 1.0), 1);
  EXPECT_EQ(setDigitalOut(0, 0, 1), 1);
  EXPECT_EQ(setPwmOut(0, 0, 1000, 50), 1);
}

TEST_F(DirectOutputs, AnswerMinusOneWhenTheCardDoesNotTakeTheValue) {
  Card& card = machine.Plug(kFenn);
  const auto setAll = [&](int number) {
    return std::array{setAnalogOut(number, 0, 1.0), setDigitalOut(number, 0, 1),
                      setPwmOut(number, 0, 1000, 50)};
  };
  for (const int number : {1, -1, 16}) EXPECT_THAT(setAll(number), ElementsAre(-1, -1, -1));

  card.Fail(Fault::kRefuse);
  EXPECT_THAT(setAll(0), ElementsAre(-1, -1, -1));

  card.TakeLog();
  card.Fail(Fault::kSilent, {.only = Command{107}});
  // With command 107 unanswered just the digital output fails, and it stops there: command 108
  // must not follow.
  EXPECT_THAT(setAll(0), ElementsAre(0, -1, 0));
  EXPECT_THAT(card.Log({108}), IsEmpty());

  // A refused direction still lets the level through.
  card.Recover();
  card.outputs.ports[0].outputLines = 0x20;
  card.Fail(Fault::kRefuse, {.only = Command{109}});
  EXPECT_EQ(setDigitalOut(0, 5, 1), -1);
  EXPECT_EQ(card.outputs.ports[0].Driven(), 0x20);
}

TEST_F(DirectOutputs, CalibrateDaOnlyShowsItsArguments) {
  Card& card = machine.Plug(kFenn);
  dll.Export<void WINAPI(int32_t, int32_t, int32_t)>(16)(0, 2, 3);

  EXPECT_THAT(machine.messageBoxes.Texts(),
              ElementsAre("CalibrateDA: Karte: 0  DAKanal: 2  ADKanal: 3\r\n"
                          "Zur Zeit noch nicht freigegeben"));
  // The message box is the whole effect; the card's registers are never touched.
  EXPECT_EQ(card.RegisterAccesses(), 0);
}

}  // namespace
}  // namespace kx9::sim
