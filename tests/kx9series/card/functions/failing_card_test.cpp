// Every card function meets a card that is closed, locked or silent.

#include <string>

#include "kx9series/card/functions/acquisition.h"
#include "kx9series/card/functions/analog_output.h"
#include "kx9series/card/functions/card_modes.h"
#include "kx9series/card/functions/counters.h"
#include "kx9series/card/functions/dsp_parameters.h"
#include "kx9series/card/functions/online_functions.h"
#include "kx9series/card/functions/pwm.h"
#include "kx9series/card/functions/readout.h"
#include "kx9series/card/functions/realtime_readout.h"
#include "kx9series/card/functions/sample_clock.h"
#include "kx9series/card/functions/triggers.h"
#include "kx9series/card/functions/ttl.h"
#include "tests/kx9series/card/functions/function_test.h"

namespace kx9::driver {
namespace {

// A CardResult prefers this exact overload to the template below, so success there means kOk and
// not merely a value that converts to true.
bool Succeeded(CardResult result) { return result == CardResult::kOk; }
// An optional that holds 0 still converts to true, so a reading of zero counts as success and only
// an empty optional or a false bool counts as failure.
bool Succeeded(const auto& result) { return static_cast<bool>(result); }

struct Call {
  std::string text;
  // A plain function pointer takes only a lambda without captures, so a listed call may use its
  // card parameter and names of namespace scope, but no locals or fixture members.
  bool (*succeeds)(int card);
};

// The word card in the listed expression binds to the lambda's parameter, which lets one entry run
// against different card numbers. Commas inside the call's own parentheses do not split the macro
// argument, and #call keeps the source text for the failure message.
#define CALL(call)                                  \
  {                                                 \
#call, [](int card) { return Succeeded(call); } \
  }

// At namespace scope because the lambdas capture nothing. The calls share these words as both
// source and target, and DA_PutData needs both of them, so a smaller array would not do.
int32_t values[2];
TriggerHandles handles;

// In an order in which a sound card takes them all.
const Call kCalls[] = {
    CALL(DspParamRead(card, 11)),
    CALL(RunControlSet(card, RunControl::kArmed)),
    CALL(SmsModeSet(card, SmsMode::kMaster)),
    CALL(SmsBitsClear(card)),
    CALL(PeriodClockSet(card, true)),
    CALL(HardwareAdDisable(card)),
    CALL(InputModeSet(card, false)),
    CALL(TervanoInputModeSet(card, true)),
    CALL(AdConvModeSet(card, true)),
    CALL(DaConvModeSet(card, true)),
    CALL(TriggerModeSet(card, {.acquisition = true})),
    CALL(TriggerEdgeSet(card, true)),
    CALL(TriggerDelaySet(card, 600)),
    CALL(SampleRateSet(card, 1000)),
    CALL(AdEocDelaySet(card, 300)),

    CALL(OnlineSetupBegin(card)),
    CALL(OnlineFilterCreate(card, OnlineFilterKind::kFir, values, 1)),
    CALL(OnlineScaleCreate(card, 0, 2)),
    CALL(OnlineLinearisationCreate(card, values)),
    CALL(RealtimeFunctionCreate(card, {.modeWord = 2})),
    CALL(FunctionGeneratorCreate(card, {.frequency = 1000, .levelB = 1})),
    CALL(TriggerFunctionCreate(card, {.enabled = true}, {}, handles)),
    CALL(OnlineChainLoad(card, {})),
    CALL(OnlineFunctionsReset(card)),

    CALL(MeasureGroupAddA(card, Input(0), kBipolar)),
    CALL(MeasureGroupAddB(card, Input(0), kBipolar)),
    CALL(MeasureConfigPrepare(card)),
    CALL(SoftwareAdCommand(card)),
    CALL(SoftwareAdSizeSend(card, 4)),
    CALL(ConfigMeasure(card)),
    CALL(MeasureStart(card)),
    CALL(MeasureStatusGet(card, StatusSelector::kAcquisition)),
    CALL(AdStatusGet(card).valid),
    CALL(AdDataRead(card, values, 1)),
    CALL(MeasureStop(card)),
    CALL(DmaModeEnable(card)),
    CALL(MeasureGroupAddC(card, Input(0, InputSource::kCounter), kBipolar)),
    CALL(MeasureReset(card)),
    CALL(AdSingleRead(card, {})),

    CALL(RealtimeFunctionAdd(card, Input(0))),
    CALL(RealtimeRateSet(card, 1000)),
    CALL(RealtimeStart(card)),
    CALL(MeasureStatusGet(card, StatusSelector::kRealtime)),
    CALL(RealtimeValuesGet(card, values, 1)),
    CALL(RealtimeStop(card)),
    CALL(RealtimeFunctionsClear(card)),

    CALL(AnalogOutWrite(card, 0, 0)),
    CALL(OutputRangeSet(card, true, 1)),
    CALL(DaGroupAdd(card, {.valueCount = 2})),
    CALL(DaSampleRateSet(card, 1000)),
    CALL(DA_PutData(card, values, 2, 1)),
    CALL(DaStart(card)),
    CALL(DA_GetStatus(card).filled),
    CALL(DaStop(card)),
    CALL(DaReset(card)),

    CALL(CounterModeSet(card, 0, {})),
    CALL(CounterModeSet(card, 5, {.mode = CounterMode::kEncoder})),
    CALL(HsCounterConfigure(card, 1, {})),
    CALL(CounterValueGet(card, 0)),
    CALL(CounterClockDividerSet(card, 1)),
    CALL(CounterControlSet(card, {})),
    CALL(TimeStampDirectionSet(card, 0, true)),

    CALL(TtlSetDirection(card, 0, TtlDirection::kOutput)),
    CALL(TtlGetPort(card, 0)),
    CALL(TtlPutPort(card, 0, 0)),
    CALL(TtlPutBit(card, 0, 0, true)),
    CALL(TtlSetRelay(card, 0, 0)),
    CALL(TtlExtensionConfigure(card, 1)),
    CALL(PwmFrequencySet(card, 0, 1000, 50)),
    CALL(PwmChannelValueSet(card, 0, 1)),
    CALL(SetPwmDutyPercent(card, 0, 100, 50)),
    CALL(PwmModeSet(card, 0)),
    CALL(PwmOutputOn(card, 500)),
    CALL(PwmOutputOff(card)),
};

class FailingCard : public FunctionTest {
 protected:
  void SetUp() override { Open(sim::kTervano); }
};

// The list is walked in order and each call must succeed once the card is open again, so every
// entry also prepares the card for the entries after it.
TEST_F(FailingCard, ClosedCardIsNotTouched) {
  for (const Call& call : kCalls) {
    SCOPED_TRACE(call.text);
    CardClose(card);
    // Counted after CardClose, so that whatever closing does to the registers is not blamed on the
    // call.
    const int64_t accesses = board->RegisterAccesses();
    // The fixture opened one card and its number is 0, so these are the closed card and the
    // numbers 1, -1 and 16, which were never opened.
    for (const int number : {card, card + 1, -1, 16}) EXPECT_FALSE(call.succeeds(number));
    EXPECT_EQ(board->RegisterAccesses(), accesses);
    CardOpen(card);
    EXPECT_TRUE(call.succeeds(card));
  }
}

TEST_F(FailingCard, LockedCardIsRefusedAtOnce) {
  for (const Call& call : kCalls) {
    SCOPED_TRACE(call.text);
    // Clears what the previous entry left in the log and the list of sleeps, as the checks below
    // must speak of this call alone.
    Forget();
    board->SetFlag(sim::HostFlag::kLocked);
    EXPECT_FALSE(call.succeeds(card));
    EXPECT_THAT(board->Log(), IsEmpty());
    // No sleep means that the call does not wait for the lock to become free.
    EXPECT_THAT(machine.clock.Sleeps(), IsEmpty());
    // The flag was set by the test and not by the call, so a refused call must leave it alone
    // instead of releasing a lock it never took.
    EXPECT_TRUE(board->HasFlag(sim::HostFlag::kLocked));
    board->SetFlag(sim::HostFlag::kLocked, false);
    EXPECT_TRUE(call.succeeds(card));
  }
}

TEST_F(FailingCard, SilentCardIsGivenUpAndUnlocked) {
  for (const Call& call : kCalls) {
    SCOPED_TRACE(call.text);
    board->Fail(Fault::kSilent);
    EXPECT_FALSE(call.succeeds(card));
    // The call took the lock before the card fell silent. If it stayed set, the next call would be
    // refused as locked even after Recover.
    EXPECT_FALSE(board->HasFlag(sim::HostFlag::kLocked));
    board->Recover();
    EXPECT_TRUE(call.succeeds(card));
  }
}

TEST_F(FailingCard, NothingIsWrittenBackAfterAFailedRead) {
  // Each pair is a command that reads a word and the command that writes it back. A changed word
  // built on a failed read would overwrite the card's real setting.
  for (const auto& [read, write] : {std::pair{66, 67}, std::pair{107, 108}}) {
    for (const Call& call : kCalls) {
      SCOPED_TRACE(call.text);
      Forget();
      // A first run on a working card shows whether this call uses the read command at all;
      // entries that don't are skipped.
      ASSERT_TRUE(call.succeeds(card));
      if (board->Log({read}).empty()) continue;

      Forget();
      // Only the read goes unanswered. The write command would still work, so a wrong write would
      // show up in the log.
      board->Fail(Fault::kSilent, {.only = sim::Command{read}});
      EXPECT_FALSE(call.succeeds(card));
      EXPECT_THAT(board->Log({write}), IsEmpty());
      board->Recover();
    }
  }
}

}  // namespace
}  // namespace kx9::driver
