// The output block in its four kinds.
#include <cmath>

#include "common/text.h"
#include "tests/blockpackage/block_test.h"

namespace kx9::sim {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

DataBlock Data(int32_t channels, const Values& values) {
  return {{.count = std::ssize(values), .channels = channels}, values};
}

class OutputTest : public BlockTest {
 protected:
  // Answers the calls of a step that passes the data on.
  Calls Write(HostBlock& block, const DataBlock& data,
              const std::vector<std::string_view>& prefixes = {"DA_Put", "TTL_Put", "CT2"}) {
    block.Give(data);
    EXPECT_EQ(host.Step(block), 1);
    EXPECT_TRUE(block.Take());
    EXPECT_EQ(block.GetConnectors().inputData[0], nullptr);
    return library.TakeCalls(prefixes);
  }
};

TEST_F(OutputTest, AnalogRunsFromPreparationToStop) {
  // The card has no output 4.
  OutputSignalDefinition record = OutputSignal(OutputSignalKind::kAnalog, {1, 3, 4});
  record.daWidth = ConverterResolution::k16Bit;
  HostBlock& block = Place(record);
  card.registers[2] = 0x11;
  host.rate = 250.7;
  library.TakeCalls();

  ASSERT_TRUE(host.Prepare());
  host.Start();
  block.Give(Data(1, {5.0f, -0.001f, 10.0f, -12.0f, 1e30f, NAN, 7.0f}));
  EXPECT_EQ(StepAndTake(block).header.channels, 2);
  host.Stop();

  EXPECT_THAT(card.outputCodes, ElementsAre(0, 0, 262144, -52, 524287, -524288, 524287, 0));
  EXPECT_EQ(library.TakeCalls(), (Calls{"CreateSimpleHandle(0)",
                                        "ClearMerkerFlag(0)",
                                        "SwitchCard(0)",
                                        "AD_ClearChannelList(0)",
                                        "DA_ClearChannelList(0)",
                                        "CT_ClearChannelList(0)",
                                        "SwitchCard(0)",
                                        "SetLED(0, 0, 0, 0)",
                                        "Read_SW_Register(0, 2)",
                                        "Write_SW_Register(0, 2, 0x800011)",
                                        "Read_SW_Register(0, 11)",
                                        "DA_AddChannelList(0, {1, 0x0, 16, 8, none}, 0)",
                                        "DA_AddChannelList(0, {3, 0x0, 16, 8, none}, 0)",
                                        "SetLED(0, 1, 1, 1)",
                                        "ConfigureDAC(0, 1)",
                                        "DA_SetFreq(0, 250, 1)",
                                        "DA_PutData(0, 1, 2, 32)",

                                        "SwitchCard(0)",
                                        "GetMerkerFlag(0)",
                                        "ConfigMeasure(0)",
                                        "SetMerkerFlag(0)",
                                        "SwitchCard(0)",
                                        "DA_Start(0)",

                                        "SwitchCard(0)",
                                        "DA_GetStatus(0, 0, 0)",
                                        "DA_PutData(0, 3, 2, 6)",

                                        "SwitchCard(0)",
                                        "SetLED(0, 0, 0, 0)",
                                        "CreateSimpleHandle(0)",
                                        "SwitchCard(0)",
                                        "DA_Stop(0)",
                                        "CloseSimpleHandle(0)",
                                        "CloseSimpleHandle(0)"}));

  const std::string image = host.Save(block);
  EXPECT_EQ(ReadAt<int32_t>(image, 8 + 920), 2) << "the range";
  EXPECT_EQ(ReadAt<int32_t>(image, 8 + 2128 + 8), 8) << "the last status word";
}

TEST_F(OutputTest, AnalogDataWaitAtTheInputUntilTheCardHasRoom) {
  HostBlock& block = Place(OutputSignal(OutputSignalKind::kAnalog, {0, 1}));
  StartRun();
  card.freeOutputFrames = 4;
  block.Give(Data(2, Values(8)));
  EXPECT_EQ(StepAndTake(block).values, Values{});
  card.freeOutputFrames = 5;
  EXPECT_EQ(StepAndTake(block).values, Values(8));
  EXPECT_EQ(library.TakeCalls({"DA_Put"}), Calls{"DA_PutData(0, 4, 2, 8)"});
}

TEST_F(OutputTest, TheCountsOfADataBlockAreNotTrusted) {
  HostBlock& analog = Place(OutputSignal(OutputSignalKind::kAnalog, {0, 1, 2}));
  HostBlock& digital = Place(OutputSignal(OutputSignalKind::kDigital, {0}));
  HostBlock& pwm = Place(OutputSignal(OutputSignalKind::kPwm, {}));
  OutputSignalDefinition nothingSelected = DefaultOutputSignal();
  nothingSelected.card = 1;
  HostBlock& idle = Place(nothingSelected);
  StartRun();

  const DataBlock boastful{{.count = 1000000, .channels = 3}, {1, 1, 1}};
  EXPECT_EQ(Write(analog, boastful), Calls{"DA_PutData(0, 1, 3, 3)"});
  EXPECT_EQ(Write(digital, boastful), Calls{"TTL_PutChannel(0, 0, 0x1)"});
  EXPECT_EQ(Write(pwm, boastful), Calls{"CT2_Preset(0, 252)"});
  EXPECT_THAT(Write(idle, boastful), IsEmpty());
  EXPECT_THAT(Write(digital, Data(0, {1})), IsEmpty());
  EXPECT_EQ(Write(analog, Data(3, Values(140000))), Calls{"DA_PutData(0, 43690, 3, 131070)"});

  for (HostBlock* block : {&analog, &digital, &pwm}) {
    EXPECT_THAT(Write(*block, {{.count = -6, .channels = -3}, Values(6)}), IsEmpty());
    block->ShowConnectors(";A1,");
    EXPECT_EQ(StepAndTake(*block).values, Values{}) << "no data block at all";
  }
}

TEST_F(OutputTest, ATervanoCardGoesToZeroVoltsWhenItsRangeChanges) {
  MakeTervano();
  card.info.analogOutputs.count = 1;
  const struct {
    int32_t before;
    SignalOutputRange range;
    uint8_t width;
    Calls calls;
  } kCases[] = {
      {0x7,
       SignalOutputRange::kUnipolar,
       2,
       {"Write_SW_Register(0, 4, 0x4)", "DA_TriggerChannel(0, 0, 0x0)"}},
      {0x4,
       SignalOutputRange::kBipolar,
       1,
       {"Write_SW_Register(0, 4, 0x7)", "DA_TriggerChannel(0, 0, 0x800)"}},
      {0x1,
       SignalOutputRange::kFixedOnCard,
       2,
       {"Write_SW_Register(0, 4, 0x3)", "DA_TriggerChannel(0, 0, 0x8000)"}},
      {0x0, SignalOutputRange::kBipolar, 3, {"Write_SW_Register(0, 4, 0x3)"}},
      {0x3, SignalOutputRange::kBipolar, 2, {"Write_SW_Register(0, 4, 0x3)"}},
  };
  for (const auto& row : kCases) {
    card.registers[4] = row.before;
    card.info.analogOutputs.width = row.width;
    OutputSignalDefinition record = OutputSignal(OutputSignalKind::kPwm, {});
    record.range = row.range;
    EXPECT_EQ(SetupCalls(record, {"Write_SW_Register(0, 4", "DA_Trigger", "TTL"}), row.calls);
  }
}

TEST_F(OutputTest, NewerKernelsGetTheirOptionBit) {
  // The versions 2.9.15, 1.255.255 and 2.9.16, with their major number in the lowest byte.
  for (const auto& [version, options] : {std::pair{0x0F0902, 8}, {0xFFFF01, 8}, {0x100902, 10}}) {
    card.registers = {{2, 0x800001}, {11, version}, {55, 8}};
    SetupCalls(DefaultOutputSignal(), {});
    EXPECT_EQ(card.registers[55], options) << version;
    EXPECT_EQ(card.registers[2], 1) << "12 bits";
  }
}

TEST_F(OutputTest, DigitalChannelsGoToTheSelectedLinesInOrder) {
  HostBlock& block = Place(OutputSignal(OutputSignalKind::kDigital, {1, 4, 8}));
  host.Prepare();
  EXPECT_EQ(library.TakeCalls({"TTL"}),
            (Calls{"TTL_SetDirection(0, 1, 1)", "TTL_SetDirection(0, 4, 1)",
                   "TTL_SetDirection(0, 8, 1)"}));
  host.Start();
  card.ports[0] = 0x111;
  EXPECT_EQ(Write(block, Data(2, {0.1f, 0, 0, -3, 1})),
            (Calls{"TTL_PutChannel(0, 0, 0x103)", "TTL_PutChannel(0, 0, 0x111)"}));
  EXPECT_EQ(Write(block, Data(4, {0, 0, 0, 1})), Calls{"TTL_PutChannel(0, 0, 0x1)"});
  host.Stop();
  EXPECT_EQ(card.openHandles, 0);
}

TEST_F(OutputTest, PwmWritesEveryChangeAndTheFirstValueOfARun) {
  HostBlock& block = Place(OutputSignal(OutputSignalKind::kPwm, {}));
  for (int run = 0; run < 2; ++run) {
    host.Prepare();
    EXPECT_EQ(library.TakeCalls({"TTL", "CT1", "CT_50", "PBA"}),
              (Calls{"TTL_SetDirection(0, 23, 1)", "CT1_Preset(0, 500)", "CT_50Hzintern(0)",
                     "PBA_on(0)"}));
    host.Start();
    EXPECT_EQ(Write(block, Data(1, {0, 0}), {"CT2", "PBA", "DA_Start"}),
              (Calls{"CT2_Preset(0, 250)", "PBA_on(0)"}));
    EXPECT_EQ(Write(block, Data(1, {0, 50.5f, 50.5f, 50, -100, 100, 0})),
              (Calls{"CT2_Preset(0, 376)", "CT2_Preset(0, 375)", "CT2_Preset(0, 0)",
                     "CT2_Preset(0, 500)", "CT2_Preset(0, 250)"}));
    host.Stop();
    EXPECT_EQ(library.TakeCalls(),
              (Calls{"SwitchCard(0)", "SetLED(0, 0, 0, 0)", "PBA_off(0)", "CloseSimpleHandle(0)"}));
  }
}

TEST_F(OutputTest, APwmFrequencyThatIsTooLowIsCorrectedInTheRecord) {
  using enum SignalFrequencyUnit;
  const struct {
    float frequency;
    SignalFrequencyUnit unit;
    float stored;
    int32_t period;
  } kCases[] = {{0, kHertz, 1, 500000},
                {0, kKilohertz, 1, 500},
                {3, kKilohertz, 3, 166},
                {-5, kKilohertz, 0.001f, 499999}};
  for (const auto& row : kCases) {
    OutputSignalDefinition record = OutputSignal(OutputSignalKind::kPwm, {});
    record.frequency = row.frequency;
    record.frequencyUnit = row.unit;
    HostBlock& block = Place(record);
    host.Prepare();
    EXPECT_EQ(library.TakeCalls({"CT1"}), Calls{Concat("CT1_Preset(0, ", row.period, ")")});
    EXPECT_EQ(ReadAt<float>(host.Save(block), 8 + 12), row.stored);
    host.Destroy(block);
  }
}

TEST_F(OutputTest, TheGeneratorLoadsItsMixedWaveformsOnce) {
  OutputSignalDefinition record = OutputSignal(OutputSignalKind::kGenerator, {0, 1, 2});
  record.generators[0] = {SignalWaveform::kSine, 2.5f, -1.0f, 90.0f, 50.9f};
  record.generators[1].waveform = SignalWaveform{6};
  record.generators[2].waveform = SignalWaveform::kNoise;
  HostBlock& block = Place(record);
  host.Prepare();
  EXPECT_EQ(library.TakeCalls({"DA_Add", "DA_Put", "DA_Set", "Sinus", "Rauschen", "Mix", "Free"}),
            (Calls{"DA_AddChannelList(0, {0, 0xC00000, 2048, 2048, none}, 0)",
                   "DA_AddChannelList(0, {2, 0xC00000, 2048, 2048, none}, 0)",
                   "Sinus(2.5, -1, 90, 50, 2048, 0, 20)", "Rauschen(10, 2048, 2, 20)",
                   "Mix_Functions_DLL(2, 4096)", "FreePointer()", "FreePointer()",
                   "DA_PutData(0, 2048, 2, 4096)", "FreePointer()", "DA_SetFreq(0, 2048, 1)"}));
  EXPECT_THAT(std::span(card.outputCodes).first(4), ElementsAre(0, 20000, 1, 20001));

  host.Start();
  EXPECT_EQ(Write(block, Data(1, {1}), {"DA"}), Calls{"DA_Start(0)"});
  host.Stop();
  EXPECT_EQ(library.TakeCalls(),
            (Calls{"SwitchCard(0)", "SetLED(0, 0, 0, 0)", "DA_Stop(0)", "CloseSimpleHandle(0)"}));
}

TEST_F(OutputTest, TheGeneratorKnowsItsOtherWaveformsAndSurvivesALackOfThem) {
  OutputSignalDefinition record = OutputSignal(OutputSignalKind::kGenerator, {0, 1, 2, 3});
  for (int output = 0; output < 4; ++output) {
    record.generators[output] = {SignalWaveform{output + 1}, 4.0f, 0.5f, 90.0f, 7.0f};
  }
  EXPECT_EQ(SetupCalls(record, {"Rechteck", "Dreieck", "Saegezahn", "Impuls"}),
            (Calls{"Rechteck(4, 0.5, 7, 2048, 0, 20)", "Dreieck(4, 0.5, 7, 2048, 1, 20)",
                   "Saegezahn(4, 0.5, 7, 2048, 2, 20)", "Impuls(4, 10, 7, 2048, 3, 20)"}));

  for (int buffers : {2, 4}) {
    library.buffersLeft = buffers;
    EXPECT_THAT(SetupCalls(record, {"DA_Put"}), IsEmpty());
  }
  EXPECT_THAT(library.buffers, IsEmpty());
}

}  // namespace
}  // namespace kx9::sim
