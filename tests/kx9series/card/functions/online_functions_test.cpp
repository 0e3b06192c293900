// The words with which online functions and triggers reach the DSP.
#include "kx9series/card/functions/online_functions.h"

#include <cmath>
#include <numeric>

#include "kx9series/card/functions/acquisition.h"
#include "kx9series/card/functions/triggers.h"
#include "sim/card/online_functions.h"
#include "tests/kx9series/card/functions/function_test.h"

namespace kx9::driver {
namespace {

using sim::kFirstHandle;
using sim::SentFunction;

class OnlineFunctions : public FunctionTest {
 protected:
  void SetUp() override { Open(sim::kFenn); }
};
using Triggers = OnlineFunctions;

// The head, then 100, 101 and so on.
sim::Words Counting(sim::Words head, size_t count) {
  // The resize comes before head.end() is taken, since it may move the words and invalidate
  // iterators. Counting({9, 31}, 32) gives 9, 31 and then 100 to 131.
  head.resize(head.size() + count);
  std::iota(head.end() - count, head.end(), 100);
  return head;
}

// A FIR filter of order 31 sends 32 coefficients. The IIR kinds send 12 for order 4 and 18 for
// order 5, which fits an odd order being counted as the next even one. Coefficients beyond the
// need are not sent.
TEST_F(OnlineFunctions, LoadsAsManyCoefficientsAsTheOrderNeeds) {
  using enum OnlineFilterKind;
  const sim::Words coefficients = Counting({}, 32);
  EXPECT_EQ(OnlineFilterCreate(card, kFir, coefficients, 31), kFirstHandle);
  EXPECT_EQ(OnlineFilterCreate(card, kIir, coefficients, 4), kFirstHandle + 1);
  EXPECT_EQ(OnlineFilterCreate(card, kIirHalvedDenominator, coefficients, 5), kFirstHandle + 2);
  // Order 32 would need 33 coefficients where 32 exist, and adding one to INT32_MAX would
  // overflow, so the order has to be checked before it is used to compute a length.
  for (const int32_t order : {32, -1, INT32_MAX}) {
    EXPECT_EQ(OnlineFilterCreate(card, kFir, coefficients, order), std::nullopt);
  }
  EXPECT_EQ(OnlineFilterCreate(card, OnlineFilterKind{3}, coefficients, 1), std::nullopt);

  // Just three loads are logged, so the refused filters sent nothing and used up no handle.
  EXPECT_THAT(board->Log(),
              ElementsAre(SentFunction(Counting({9, 31}, 32)), SentFunction(Counting({10, 4}, 12)),
                          SentFunction(Counting({11, 5}, 18))));
}

TEST_F(OnlineFunctions, LoadsScalesAndCurves) {
  OnlineSetupBegin(card);
  // The scale goes out as a 24-bit fraction: 8388608 / 4 = 2097152 for a divisor of 4. A divisor
  // of 0 gives 8388607, the largest positive word, instead of a division by zero.
  OnlineScaleCreate(card, 7, 0);
  OnlineScaleCreate(card, 7, 4);
  // The word before the points is the whole part of the base-2 logarithm of their number: 10 for
  // 1024 points and 2 for 7. All 7 points are sent nevertheless, and an empty curve is refused
  // because it has no logarithm.
  OnlineLinearisationCreate(card, Counting({}, 1024));
  OnlineLinearisationCreate(card, Counting({}, 7));
  EXPECT_EQ(OnlineLinearisationCreate(card, {}), std::nullopt);
  OnlineFunctionsReset(card);

  EXPECT_THAT(board->Log(),
              ElementsAre(Sent({116, 8}), SentFunction({22, 7, 8388607}),
                          SentFunction({22, 7, 2097152}), SentFunction(Counting({23, 10}, 1024)),
                          SentFunction(Counting({23, 2}, 7)), SentFunction({20})));
}

TEST_F(OnlineFunctions, LoadsAControllerAndRemembersItUntilTheReset) {
  RealtimeFunctionSetup setup{.channels = {1, 2, 3, 4, 5, 6},
                              .ratio1 = 0.5,
                              .level1 = 5,
                              .level2 = -12,
                              .level3 = 12,
                              .ratio2 = -3,
                              .outputWord = 9};
  // The setup still has its default modeWord here, and that is refused without a word to the card.
  EXPECT_EQ(RealtimeFunctionCreate(card, setup), std::nullopt);
  setup.modeWord = 2;
  EXPECT_EQ(RealtimeFunctionCreate(card, setup), kFirstHandle);
  // Ratios are fractions of 8388608, so 0.5 becomes 4194304 and -3 is limited to -8388607. Levels
  // count 524288 for 10 V: 5 becomes 262144, and 12 and -12 are limited to 524287 and -524288.
  // level3 is sent ahead of level2.
  EXPECT_THAT(board->Log(), ElementsAre(SentFunction({13, 2, 1, 2, 3, 4, 5, 6, 4194304, 262144,
                                                      524287, -524288, -8388607, 9})));

  // Held by reference, so that the second check sees what MeasureReset did to the card's own list.
  const TRealtimeFunctionList& list = Card(card).functions.realtimeFunctions;
  EXPECT_THAT(list, ElementsAre(testing::Field(&TRealtimeFunction::handle, kFirstHandle)));
  MeasureReset(card);
  EXPECT_THAT(list, IsEmpty());
}

// 5,000 ticks over 10 V are 0.0095367 ticks for each code, and that is 80,000 as a fraction.
TEST_F(OnlineFunctions, LoadsGenerators) {
  // 1000 Hz is a period of 10,000 ticks, and the points at 25 and 75 percent lie at 2500 and 7500.
  // The 5,000 ticks between them give the slope.
  FunctionGeneratorCreate(
      card, {.channel = 1, .frequency = 1000, .levelB = 10, .point1 = 25, .point2 = 75});
  // With the points in falling order they are still sent as 2500 and 7500. The slope turns
  // negative instead, and the level sent is levelB, 262144, rather than levelA.
  FunctionGeneratorCreate(
      card, {.frequency = 1000, .levelA = -5, .levelB = 5, .point1 = 75, .point2 = 25});
  // A sweep sends its ratio of 50 percent as 4194304 and the periods of 2000 Hz and 1000 Hz, 5000
  // and 10000 ticks. Their difference of 5,000 ticks over 10 V gives the slope of 80000.
  FunctionGeneratorCreate(card, {.channel = 1,
                                 .levelA = -5,
                                 .levelB = 5,
                                 .sweep = true,
                                 .sweepRatio = 50,
                                 .sweepFrequency1 = 1000,
                                 .sweepFrequency2 = 2000});
  for (const GeneratorSetup& setup :
       {GeneratorSetup{.frequency = 0, .levelB = 1}, GeneratorSetup{.frequency = -1, .levelB = 1},
        GeneratorSetup{.frequency = 1}, GeneratorSetup{.frequency = 1, .levelB = std::nan("")},
        GeneratorSetup{.levelB = 1, .sweep = true, .sweepFrequency1 = 1},
        GeneratorSetup{.levelB = 1, .sweep = true, .sweepFrequency2 = 1}}) {
    // Refused are frequencies that are zero or negative, levels left at their defaults, a level
    // that is not a number, and a sweep with just one of its two frequencies.
    EXPECT_EQ(FunctionGeneratorCreate(card, setup), std::nullopt);
  }

  EXPECT_THAT(board->Log(),
              ElementsAre(SentFunction({24, 1, 10000, 80000, 0, 2500, 7500}),
                          SentFunction({24, 0, 10000, -80000, 262144, 2500, 7500}),
                          SentFunction({25, 1, 4194304, 80000, -262144, 5000, 10000})));
}

// At +5 V and -5 V.
constexpr TriggerCondition kAbove{
    .enabled = true, .type = TriggerType::kAboveThreshold, .level1 = 3072, .armedFromStart = true};
// Levels are 12-bit codes with 2048 as 0 V, and one code is 256 on the card: (1024 - 2048) * 256 =
// -0x40000 and (3072 - 2048) * 256 = 0x40000.
constexpr TriggerCondition kWindow{.enabled = true,
                                   .type = TriggerType::kWindow,
                                   .level1 = 1024,
                                   .level2 = 3072,
                                   .oneShot = false};

TriggerCondition Linked(TriggerCondition condition, OnlineHandle target) {
  condition.link = TriggerLink::kArm;
  condition.linkTarget = target;
  return condition;
}

TEST_F(Triggers, LoadsOneCondition) {
  TriggerCondition start = kAbove;
  start.ttlAction = TriggerTtlAction::kAnd;
  start.ttlMask = ~4;
  TriggerHandles handles{.stop = 77, .startLinkAnswer = 88};
  EXPECT_EQ(TriggerFunctionCreate(card, start, {}, handles), CardResult::kOk);
  // The start condition gets the first handle. The stop handle keeps its 77 because no stop
  // condition was loaded, while the old link answer of 88 is cleared.
  EXPECT_THAT(handles, testing::FieldsAre(kFirstHandle, 77, 0));
  // The link names a start condition, but this call loads none, so 0x800000 is sent in the place
  // where the handle would stand.
  TriggerFunctionCreate(card, {}, Linked(kWindow, kLinkToStart), handles);
  EXPECT_EQ(TriggerFunctionCreate(card, {}, {}, handles), CardResult::kOk);
  // The bad type of the start condition fails the whole call, and the valid stop condition is not
  // loaded either: the log below holds just the two earlier loads.
  EXPECT_EQ(
      TriggerFunctionCreate(card, {.enabled = true, .type = TriggerType{-1}}, kWindow, handles),
      CardResult::kFailure);

  EXPECT_THAT(board->Log(), ElementsAre(SentFunction({4, 0x40000, 1, 3, 0xFFFFFB, 8, 1}),
                                        SentFunction({5, -0x40000, 0x40000, 0, 6, 0x800000, 1})));
}

// Neither condition can be loaded with the other's handle already known on both sides. The start
// goes first with 0xFFFFFF in the place of its target, the stop then names the start's handle, and
// a last command 21 ties the stop's handle to the link answer that the start returned.
TEST_F(Triggers, LinksTwoConditionsToEachOther) {
  constexpr int32_t kLink = kFirstHandle + sim::kLinkOffset;
  TriggerHandles handles;
  TriggerFunctionCreate(card, Linked(kAbove, kLinkToStop), Linked(kWindow, kLinkToStart), handles);

  EXPECT_THAT(handles, testing::FieldsAre(kFirstHandle, kFirstHandle + 1, kLink));
  EXPECT_THAT(board->Log(), ElementsAre(SentFunction({4, 0x40000, 1, 8, 6, 0xFFFFFF}),
                                        SentFunction({5, -0x40000, 0x40000, 0, 6, kFirstHandle, 1}),
                                        SentFunction({21, kFirstHandle + 1, kLink})));
}

TEST_F(Triggers, LoadsAChainOfAtMost1023Handles) {
  const sim::Words handles = Counting({}, 1023);
  const std::span all(handles);
  OnlineChainLoad(card, {true, all.first(2), all.last(1), 30, 40});
  OnlineChainLoad(card, {.lastFlag = false, .lastValue = 5});
  // Start and stop handles count together, so 1023 and 1 are one too many although each span alone
  // would pass.
  EXPECT_EQ(OnlineChainLoad(card, {.startHandles = all, .stopHandles = all.first(1)}),
            CardResult::kFailure);
  // Each list of handles follows its own count: 2, 100, 101 and then 1, 1122, the last of the 1023
  // numbers that begin at 100.
  EXPECT_THAT(board->Log(), ElementsAre(Sent({116, 9}, {0, 2, 100, 101, 1, 1122, 30, 40, 0xF80000}),
                                        Sent({116, 9}, {1, 0, 0, 0, 0, 0x800005})));
  EXPECT_EQ(OnlineChainLoad(card, {.startHandles = all}), CardResult::kOk);
}

}  // namespace
}  // namespace kx9::driver
