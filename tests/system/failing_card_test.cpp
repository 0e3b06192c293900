// A failing card never takes DIAdem down. A whole measurement runs again and again, and the card
// goes silent, refuses or vanishes at each of its commands in turn. Every call must return, no
// input value may be wrong or missing without a message, and once the card is back the next
// measurement must work.

#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <tuple>
#include <vector>

#include "common/text.h"
#include "tests/support/diadem_test.h"

namespace kx9::sim {
namespace {

using namespace std::chrono_literals;
using testing::IsEmpty;

// How the measurement finds the card. Where the driver has to start it, the faults strike just that
// start, since the scenarios with a running card cover the rest.
enum class Beginning { kRunning, kCold, kPowerLost };

struct Scenario {
  const char* name;
  CardModel model;
  Mode mode;
  Beginning beginning = Beginning::kRunning;
  bool dma = false;
  bool counterReadout = false;  // In place of the acquisition.
};

const Scenario kScenarios[] = {
    {"SingleValues", kFenn, Mode::kSingleValues},
    {"Buffered", kFenn, Mode::kBuffered},
    {"ToDiskByDma", kNewerBoard, Mode::kToDisk, Beginning::kRunning, true},
    {"Blocks", kFenn, Mode::kBlocks},
    {"TwoConverters", kTervano, Mode::kBlocks},
    {"TwoConvertersByDma", kTervano, Mode::kBuffered, Beginning::kRunning, true},
    {"CounterReadout", kNewerBoard, Mode::kBlocks, Beginning::kRunning, false, true},
    {"ColdStart", kTervano, Mode::kBlocks, Beginning::kCold},
    {"PowerLost", kFenn, Mode::kBlocks, Beginning::kPowerLost},
};

struct Failure {
  const char* name;
  Fault fault;
  int64_t times;
};

// A card that has vanished stays away.
constexpr Failure kFailures[] = {
    {"SilentOnce", Fault::kSilent, 1},  {"Silent", Fault::kSilent, FaultPlan::kUntilRecovery},
    {"RefusesOnce", Fault::kRefuse, 1}, {"Refuses", Fault::kRefuse, FaultPlan::kUntilRecovery},
    {"Vanishes", Fault::kVanish, 1},
};

void PrintTo(const Scenario& scenario, std::ostream* out) { *out << scenario.name; }
void PrintTo(const Failure& failure, std::ostream* out) { *out << failure.name; }

constexpr int kInputLine = 5;
constexpr int kOutputLine = 9;
constexpr int32_t kLevels = 1 << kInputLine;
constexpr int32_t kOutputCode = 1234;
constexpr int32_t kSquareCode = 131072;  // 2.5 V.
constexpr int kOverrunWarning = 10;

// Ten scans. The clock is slow, so that a buffer outlasts the wait for a silent card.
constexpr auto kPause = 2500ms;

class FailingCard : public DiademTest,
                    public testing::WithParamInterface<std::tuple<Scenario, Failure>> {
 protected:
  FailingCard() {
    machine.registry.SetInteger("EnableDMA", scenario.dma);
    machine.registry.SetInteger("MaxADBufferSize", 64);  // Keeps the blocks of a file short.
    diadem.AddDevice(Board());
    diadem.Services().pollTime = kPause;
    diadem.Services().userHasEnded = [this] { return ++polls_ > 20; };

    inputs.interval = 0.25;
    inputs.valuesPerChannel = IsSingle() ? 2 : 18;
    card.inputs.SetPortLevels(0, kLevels);
    if (!IsSingle()) return;
    for (const HostChannel& channel : InputChannels()) {
      card.inputs.SetVolts(channel.number, StaircaseVolts(channel.number, 0));
      card.inputs.SetCount(channel.number, RisingCount(channel.number, 0));
    }
  }

  // Of two converters, each gets two of the analog inputs.
  std::vector<HostChannel> InputChannels() const {
    if (scenario.counterReadout) return {{"HS_Counter_In", 0}, {"HS_Counter_In", 1}};
    std::vector<HostChannel> channels;
    for (const int input :
         card.model.IsTervano() ? std::vector{3, 17, 33, 50} : std::vector{3, 9}) {
      channels.push_back({"Analog_In", input});
    }
    channels.insert(channels.end(), {{"Counter_In", 1}, {"Digital_In_Bit", kInputLine}});
    return channels;
  }

  // As when the user opens a stored measurement.
  void OpenConfiguration() {
    diadem.CloseConfiguration();
    diadem.OpenConfiguration();
    ConfigureInputs("Counter_In", {"Zaehlart=2|2|"});
    ConfigureInputs("HS_Counter_In", {"Zaehlart=2|2|", "extTakt=2"});
    diadem.Configure(Subject::Outputs(Board(), "Analog_Function"),
                     {"Funktion=1|", "Ampl=2560|", "Multi=1|", "NumberOfValues=2|", "Frequenz=5"});
  }

  // Leaves nothing on the card that could stand in for a command which is lost.
  void Begin() {
    card.parameters = Parameters(card.model);
    if (scenario.beginning != Beginning::kRunning) card.PowerCycle();
    if (scenario.beginning != Beginning::kCold) return;
    diadem.Unload();
    diadem.Load();
  }

  void Measure() {
    Forget();
    if (scenario.beginning == Beginning::kCold) OpenConfiguration();
    diadem.InitBoards();
    startCommands = card.Log().size();
    diadem.InitDevices();
    diadem.InitInputs(inputs);
    diadem.InitOutputs(outputs);
    diadem.InitOutputs(generator);
    diadem.Finalize();
    diadem.Start();
    modes_ = Modes();

    outputs.Queue(0, kOutputCode);
    outputs.Queue(1, 1);
    for (int pass = 0; pass < 2; ++pass) {
      machine.clock.Advance(kPause);
      diadem.Transfer();
    }
    if (scenario.mode == Mode::kBuffered) {
      for (uint32_t scan = 0; scan < inputs.valuesPerChannel; ++scan) diadem.TransferInputs(inputs);
    }
    diadem.Finish();
    if (scenario.mode == Mode::kToDisk) inputs.AppendScans(diadem.DataFileValues());
  }

  // After an error nothing is promised. After a warning values may be missing, and after an overrun
  // there is a gap.
  void ExpectNothingUnreported() {
    if (!diadem.Errors().empty()) return;
    const std::vector<Report>& warnings = diadem.Warnings();
    if (std::ranges::count(warnings, kOverrunWarning, &Report::number) != 0) return;
    ExpectInputs(!warnings.empty());
  }

  void ExpectSuccess() {
    ASSERT_THAT(diadem.Errors(), IsEmpty());
    ASSERT_THAT(diadem.Warnings(), IsEmpty());
    if (soundModes_.empty()) soundModes_ = modes_;
    ExpectInputs(false);
    EXPECT_EQ(card.outputs.analogCodes[1], kOutputCode);
    EXPECT_EQ(card.outputs.ports[0].Driven(), 1 << kOutputLine);
    EXPECT_THAT(card.outputStream.Received(0), testing::ElementsAre(kSquareCode, -kSquareCode));
    EXPECT_THAT(card.outputStream.Played(0), testing::Not(IsEmpty()));
    EXPECT_FALSE(card.acquisition.IsRunning() || card.realtime.IsRunning() ||
                 card.outputStream.IsRunning());
  }

  const Scenario scenario = std::get<Scenario>(GetParam());
  const Failure failure = std::get<Failure>(GetParam());
  Card& card = machine.Plug(scenario.model);
  HostInputGroup& inputs = diadem.AddInputGroup(scenario.mode, InputChannels());
  HostOutputGroup& outputs = diadem.AddOutputGroup(
      Mode::kSingleValues, {{"Analog_Out", 1}, {"Digital_Out_Bit", kOutputLine}});
  HostOutputGroup& generator = diadem.AddOutputGroup(Mode::kSingleValues, {{"Analog_Function", 0}});
  size_t startCommands = 0;

 private:
  bool IsSingle() const { return scenario.mode == Mode::kSingleValues; }

  void Forget() {
    polls_ = 0;
    inputs.ClearValues();
    diadem.ClearReports();
    machine.hostFolder.Write("Messdaten\\KX9PCI.I32", "");
    machine.driver.ClearLog();
    machine.clock.ClearSleeps();
    machine.traces.Clear();
    card.outputs = {};
    card.TakeLog();
  }

  // The parameters that say what the converters and counters of a real card would measure. The
  // measurement has no trigger, so its edge does not count.
  std::vector<Word> Modes() const {
    constexpr Word kTriggerEdge = 1 << 4;
    constexpr int kFirstCounterParameter = 64;
    constexpr int kLastCounterParameter = 83;

    std::vector<Word> modes{card.parameters.Get(Parameters::kModeBits) & ~kTriggerEdge};
    for (int number = kFirstCounterParameter; number <= kLastCounterParameter; ++number) {
      modes.push_back(card.parameters.Get(number));
    }
    return modes;
  }

  double ExpectedValue(const HostChannel& channel, size_t index) const {
    const int discarded = scenario.counterReadout ? 0 : 2;
    const int64_t scan = IsSingle() ? 0 : index + discarded;
    if (channel.type == "Analog_In") return StaircaseVolts(channel.number, scan);
    return channel.type == "Digital_In_Bit" ? 1 : RisingCount(channel.number, scan);
  }

  void ExpectInputs(bool warned) {
    EXPECT_EQ(modes_, soundModes_);
    const bool wholePorts = scenario.mode == Mode::kBlocks || scenario.mode == Mode::kToDisk;
    for (size_t position = 0; const HostChannel& channel : InputChannels()) {
      SCOPED_TRACE(Concat(channel.type, " ", channel.number));
      std::vector<double> values = inputs.Values(position++);
      ASSERT_EQ(values.size(), inputs.Raw(0).size());
      ASSERT_GE(values.size(), warned ? 0 : inputs.valuesPerChannel);
      for (size_t i = 0; i < values.size(); ++i) {
        if (warned && IsSingle() && values[i] == 0) continue;
        if (wholePorts && channel.type == "Digital_In_Bit") {
          values[i] = static_cast<int32_t>(values[i]) & kLevels ? 1 : 0;
        }
        ASSERT_EQ(values[i], ExpectedValue(channel, i)) << "value " << i;
      }
    }
  }

  int polls_ = 0;
  std::vector<Word> modes_;
  std::vector<Word> soundModes_;
};

TEST_P(FailingCard, IsReportedAndTheNextMeasurementWorks) {
  diadem.Load();
  OpenConfiguration();
  Begin();
  Measure();
  ASSERT_NO_FATAL_FAILURE(ExpectSuccess());
  std::vector<Exchange> commands = card.TakeLog();
  if (scenario.beginning != Beginning::kRunning) commands.resize(startCommands);
  ASSERT_GT(commands.size(), 10u);

  for (int64_t sound = 0; sound < std::ssize(commands) && !HasFailure(); ++sound) {
    SCOPED_TRACE(
        Concat("command ", sound, ": ", testing::PrintToString(commands[sound]).substr(0, 60)));
    Begin();
    card.Fail(failure.fault, {.after = sound, .times = failure.times});
    Measure();
    ExpectNothingUnreported();

    SCOPED_TRACE("the next measurement");
    card.Recover();
    Measure();
    ExpectSuccess();
    EXPECT_THAT(machine.TakeBreaches(), IsEmpty());
  }
  EXPECT_EQ(_heapchk(), _HEAPOK);
}

INSTANTIATE_TEST_SUITE_P(
    , FailingCard, testing::Combine(testing::ValuesIn(kScenarios), testing::ValuesIn(kFailures)),
    [](const auto& info) {
      return Concat(std::get<Scenario>(info.param).name, "_", std::get<Failure>(info.param).name);
    });

}  // namespace
}  // namespace kx9::sim
