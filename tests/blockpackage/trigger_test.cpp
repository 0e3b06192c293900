// The triggers of the analog inputs.
#include "common/text.h"
#include "tests/blockpackage/block_test.h"

namespace kx9::sim {
namespace {

constexpr char kOff[] = "{0, 0, 0, 0, 0, 1, 0, 0x0, 0, 0x0}";

class TriggerTest : public BlockTest {
 protected:
  TriggerTest() { record.triggerOn = 1; }

  InputSignalDefinition record = BipolarInputs({3});
  SignalChannelEntry& channel = record.channels[3];
};

TEST_F(TriggerTest, OnlyTriggersThatActStartAndStopTheMeasurement) {
  record.selected[4] = record.selected[5] = record.selected[6] = 1;
  channel.stopTrigger = {.on = 1,
                         .threshold1 = 1000,
                         .threshold2 = 3000,
                         .type = SignalTriggerType::kWindow,
                         .actsOnMeasurement = 1};
  record.channels[4].startTrigger = {.on = 1};
  record.channels[5].startTrigger = {.on = 1, .actsOnMeasurement = 1};
  record.channels[6].startTrigger = {.actsOnMeasurement = 1};
  record.waitForStartTrigger = record.pretriggerOn = 1;
  record.pretriggerCount = 50;
  record.posttriggerCount = 60;

  const std::string plainStart =
      Concat("SetTriggerEntry(0, {1, 0, 0, 0, 0, 1, 0, 0x0, 0, 0x0}, ", kOff, ")");
  const Calls expected = {
      "BeginOnlineList(0)",
      Concat("SetTriggerEntry(0, ", kOff, ", {1, 4, 1000, 3000, 0, 1, 0, 0x0, 0, 0x0})"),
      "TerminateOnlineList(0)",
      "AD_AddChannelList(0, {3, 0x200000, 8192, 4096, 101}, 0, 0, 1)",
      "BeginOnlineList(0)",
      plainStart,
      "TerminateOnlineList(0)",
      "AD_AddChannelList(0, {4, 0x200000, 8192, 4096, 102}, 0, 0, 1)",
      "BeginOnlineList(0)",
      plainStart,
      "TerminateOnlineList(0)",
      "AD_AddChannelList(0, {5, 0x200000, 8192, 4096, 103}, 0, 0, 1)",
      "AD_AddChannelList(0, {6, 0x200000, 8192, 4096, none}, 0, 0, 1)",
      "SetStartStoptrigger(0, 1, [103], [101], 50, 0, 0, 2048)"};
  const std::vector<std::string_view> kinds = {"Begin", "SetTrig", "Term", "AD_Add", "SetStart"};
  EXPECT_EQ(SetupCalls(record, kinds), expected);

  record.triggerOn = 0;
  EXPECT_THAT(SetupCalls(record, kinds), testing::Each(testing::HasSubstr("none")));
}

TEST_F(TriggerTest, TheTriggerThatIsEnabledFromTheStartLeadsTheOther) {
  const struct {
    int32_t startEnabled, stopEnabled, retriggerable;
    const char* start;
    const char* stop;
  } kCases[] = {
      {1, 0, 0, "1, 0xFFFFFF", "0, 0x0"}, {1, 0, 1, "1, 0xFFFFFF", "1, 0x55AA55"},
      {1, 0, 2, "0, 0x0", "0, 0x0"},      {0, 1, 0, "0, 0x0", "1, 0x0"},
      {0, 1, 1, "0, 0x0", "0, 0x0"},      {1, 1, 0, "0, 0x0", "0, 0x0"},
  };
  for (const auto& row : kCases) {
    channel.startTrigger = {.on = 1, .enabledFromStart = row.startEnabled};
    channel.stopTrigger = {.on = 1, .enabledFromStart = row.stopEnabled};
    record.retriggerable = row.retriggerable;
    EXPECT_EQ(SetupCalls(record, {"SetTriggerEntry", "SetStartStop"}),
              Calls{Concat("SetTriggerEntry(0, {1, 0, 0, 0, ", row.startEnabled, ", 1, 0, 0x0, ",
                           row.start, "}, {1, 0, 0, 0, ", row.stopEnabled, ", 1, 0, 0x0, ",
                           row.stop, "})")});
  }
}

TEST_F(TriggerTest, ALineGetsItsLevelAtStartAndTheOthersKeepTheirs) {
  channel.startTrigger = {.on = 1, .setsOutput = 1, .line = 2, .level = 1, .levelAtStart = 0};
  channel.stopTrigger = {.on = 1, .setsOutput = 1, .line = 17, .level = 0, .levelAtStart = 1};
  card.ports = {0x14, 0x100};
  EXPECT_EQ(SetupCalls(record, {"SetTriggerEntry", "TTL_SetDir", "TTL_Put"}),
            (Calls{"SetTriggerEntry(0, {1, 0, 0, 0, 0, 1, 2, 0x4, 0, 0x0}, "
                   "{1, 0, 0, 0, 0, 1, 3, 0xFFFDFFFF, 0, 0x0})",
                   "TTL_SetDirection(0, 2, 1)", "TTL_PutChannel(0, 0, 0x10)",
                   "TTL_SetDirection(0, 17, 1)", "TTL_PutChannel(0, 0, 0x20010)"}));

  // Lines that the card does not have are left alone.
  channel.startTrigger.line = 24;
  EXPECT_EQ(SetupCalls(record, {"TTL_SetDir"}), Calls{"TTL_SetDirection(0, 17, 1)"});

  MakeTervano();
  channel.startTrigger.line = 32;
  EXPECT_EQ(SetupCalls(record, {"TTL_Put"}), Calls{"TTL_PutChannel(0, 1, 0x102)"});
}

}  // namespace
}  // namespace kx9::sim
