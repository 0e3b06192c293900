// Waveforms and DAT files on their way through a card's output stream.

#include <chrono>
#include <numeric>

#include "tests/kx9series/gpi/output/output_test.h"

namespace kx9::sim {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsSupersetOf;

constexpr char kGenerator[] = "Analog_Function";
constexpr int32_t kQuarter = 131072;  // 2.5 V, whose 12-bit code in the text is 2560.

// Settings are lists whose entries go to a card's generator channels by their order in the group,
// not by output number. Codes span 20 V in 2^20 steps, so the amplitude text 3072 means (3072 -
// 2048) * 20 / 4096 = 5 V, which is 2 * kQuarter.
class Generators : public OutputTest {
 protected:
  Generators() : card(Install({kFenn, kFenn})) { Configure({}); }

  // The first channel is a square wave and the second a sawtooth, unless the lines say otherwise.
  void Configure(const std::vector<std::string>& lines, size_t onCard = 0) {
    // The defaults are written again before the lines, which undoes what an earlier case changed
    // in these six settings. HDatNam and SnglSht are not among them and need their own line in a
    // test that depends on them.
    ConfigureOutputs(kGenerator,
                     {"Funktion=1|4|", "Ampl=2560|3072|", "Multi=1|2|", "NumberOfValues=4|4|",
                      "Dat_Kanal=0|", "Frequenz=10000"},
                     onCard);
    ConfigureOutputs(kGenerator, lines, onCard);
  }

  // A data set whose only channel gives the codes 1, 2, 3 and so on. Answers the line that names
  // it.
  std::string WriteRamp(int count, const std::string& valueFile = "ramp.R32") {
    std::vector<float> volts(count);
    // One code is 20 V / 2^20, so element 0 becomes code 1 and element 4 code 5.
    for (int i = 0; i < count; ++i) volts[i] = (i + 1) * 20.0f / (1 << 20);
    // The values always land in ramp.R32, while the header names valueFile, so a test can let the
    // two differ.
    machine.hostFolder.Write("ramp.R32",
                             {reinterpret_cast<const char*>(volts.data()), count * sizeof(float)});
    const std::string header = "#BEGINCHANNELHEADER\r\n211," + valueFile + "\r\n220," +
                               std::to_string(count) + "\r\n221,1\r\n#ENDCHANNELHEADER\r\n";
    return "HDatNam=" + machine.hostFolder.Write("ramp.dat", header) + "|";
  }

  // The card plays a value every 100 µs, and DIAdem calls twice as often as a frame ends.
  void Play(int values) {
    // One pass covers two values, so an odd count is rounded up.
    for (int played = 0; played < values; played += 2) {
      diadem.Transfer();
      machine.clock.Advance(200us);
    }
  }

  Card& card;
};

TEST_F(Generators, WaveformsAreSentOnceAndRepeatedByTheCardUntilTheEnd) {
  Start({{kGenerator, 3}, {kGenerator, 0}});
  Play(6);
  diadem.Finish();

  constexpr int32_t q = kQuarter;
  // The frame interleaves the channels in group order: output 3 comes first with q, q, -q, -q, and
  // output 0 fits two periods of q, 2q into the same four values.
  EXPECT_THAT(card.Log(), IsSupersetOf({Sent({117, 1}, {3, 0xC00000, 9, 4}), Sent({117, 7}, {4000}),
                                        Sent({89, 4}, {q, q, q, 2 * q, -q, q, -q, 2 * q})}));
  EXPECT_EQ(card.Log({89}).size(), 1);
  EXPECT_THAT(card.outputStream.Played(3), ElementsAre(q, q, -q, -q, q, q));
  EXPECT_FALSE(card.outputStream.IsRunning());
}

TEST_F(Generators, TheFrameIsAMultipleOfThePeriodCounts) {
  Configure({"NumberOfValues=1000|", "Multi=3|"});
  Start({{kGenerator, 0}});
  // 1000 values do not divide by 3 periods, so the frame shrinks to 3 * 333 = 999.
  EXPECT_EQ(card.outputStream.Received(0).size(), 999);
}

TEST_F(Generators, EachCardGetsItsOwnSignals) {
  Configure({"Funktion=3|", "NumberOfValues=6|"}, 1);
  // The channel's third field counts boards from 1, whereas Configure counts cards from 0. Each
  // channel is the first on its own card, hence the amplitude kQuarter on both.
  Start({{kGenerator, 0, 1}, {kGenerator, 0, 2}});
  EXPECT_THAT(card.outputStream.Received(0), ElementsAre(kQuarter, kQuarter, -kQuarter, -kQuarter));
  EXPECT_THAT(machine.CardAt(1).outputStream.Received(0), ElementsAre(kQuarter, 0, 0, 0, 0, 0));
}

TEST_F(Generators, AFileRepeatsWithoutAGapBesideAWaveformEvenWhenAFrameIsRefused) {
  Configure({"Funktion=6|", WriteRamp(5)});
  HostOutputGroup& group = Start({{kGenerator, 0}, {kGenerator, 1}});
  // Set after Start, so that the first frame gets through and a later one is refused. Frames hold
  // four values and the file five, so they carry 1 2 3 4, 5 1 2 3, 4 5 1 2; a lost frame would
  // show as a jump.
  card.Fail(Fault::kRefuse, {.times = 1, .only = Command{89}});
  Play(12);
  EXPECT_THAT(card.outputStream.Played(0), ElementsAre(1, 2, 3, 4, 5, 1, 2, 3, 4, 5, 1, 2));
  EXPECT_EQ(card.outputStream.Played(1).back(), 2 * kQuarter);
  EXPECT_EQ(group.PassesEnded(), 0);
}

TEST_F(Generators, ASingleShotPlaysEachValueOnceAndThenEndsThePass) {
  // With frames of four values these counts fill one frame, end in the middle of the third and
  // fill three exactly. The exact comparison below also rules out padding after the last value.
  for (const int count : {4, 10, 12}) {
    SCOPED_TRACE(count);
    Configure({"Funktion=6|", "SnglSht=1|", WriteRamp(count)});
    HostOutputGroup& group = Start({{kGenerator, 0}});
    Play(30);

    std::vector<int32_t> ramp(count);
    std::iota(ramp.begin(), ramp.end(), 1);
    EXPECT_EQ(card.outputStream.Played(0), ramp);
    EXPECT_GT(group.PassesEnded(), 1);
    diadem.Finish();
    diadem.RemoveGroups();
  }
}

TEST_F(Generators, ALaterGeneratorEndsTheCallButNotThePortWrites) {
  HostOutputGroup& group = Start({{"Digital_Out_Bit", 0}, {kGenerator, 0}, {"Analog_Out", 1}});
  // The 7 for Analog_Out behind the generator is not sent, yet the bit queued before it still
  // reaches its port.
  EXPECT_THAT(Write(group, {1, 0, 7}), ElementsAre(Sent({107}, {0}), Sent({108}, {0, 1})));
}

TEST_F(Generators, AHeaderCannotNameAValueFileBeyondItsFolder) {
  CreateDirectoryA(machine.hostFolder.Path("sub").c_str(), nullptr);
  // The path leads back to the ramp.R32 just written, and four values are enough for a frame, so
  // error 55 comes from the form of the name.
  Configure({"Funktion=6|", WriteRamp(4, "sub\\..\\ramp.R32")});
  EXPECT_THAT(ErrorsOf({{kGenerator, 0}}), ElementsAre(Report{55, "", 0}));
  EXPECT_THAT(card.Log({89}), testing::IsEmpty());
}

TEST_F(Generators, SettingsThatGiveNoSignalAreReported) {
  const std::string ramp = WriteRamp(3);
  const struct {
    std::vector<std::string> lines;
    Report error;
  } cases[] = {
      {{"Multi=0|"}, {74, "", 1}},
      {{"Multi=5|"}, {74, "", 1}},
      {{"NumberOfValues=0|"}, {74, "", 1}},
      {{"NumberOfValues=4000000000|"}, {74, "", 1}},
      {{"Funktion=7|"}, {37, "", 0}},
      {{"Frequenz=0"}, {16, "", 1}},
      {{"Funktion=6|", "HDatNam=missing.dat|"}, {55, "", 0}},
      {{"Funktion=6|", ramp}, {55, "", 0}},
      {{"Funktion=6|", ramp, "NumberOfValues=3|", "Dat_Kanal=1|"}, {55, "", 0}},
  };
  for (const auto& [lines, error] : cases) {
    SCOPED_TRACE(lines.back());
    Configure(lines);
    EXPECT_THAT(ErrorsOf({{kGenerator, 0}}), ElementsAre(error));
  }

  // Clears the last case's settings, so that the refused command is the sole cause of the error.
  Configure({});
  card.Fail(Fault::kRefuse, {.only = Command{117, 1}});
  EXPECT_THAT(ErrorsOf({{kGenerator, 0}}), ElementsAre(Report{78, "Kanal 1", 1}));
}

// The values go to the card even when it has refused the configuration, and one error tells of
// both.
TEST_F(Generators, ACardThatRefusesItsConfigurationAndItsValuesReportsOnce) {
  card.Fail(Fault::kRefuse, {.only = Command{115, 4}});
  card.AnswerNext(Command{89}, {0, 1});
  EXPECT_THAT(ErrorsOf({{kGenerator, 0}}),
              ElementsAre(Report{64, "Could not finalize measure settings on device."}));
  EXPECT_EQ(card.Log({89}).size(), 1);
}

}  // namespace
}  // namespace kx9::sim
