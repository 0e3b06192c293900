// The texts in which DIAdem stores the settings of a board, of its inputs and of its outputs.

#include <gmock/gmock.h>

#include <map>

#include "common/text.h"
#include "sim/fltcalc/fltcalc.h"
#include "tests/system/mutation/target.h"
#include "tests/system/mutation/targets/driver_rig.h"

namespace kx9::sim {
namespace {

using Lines = std::vector<std::string>;

constexpr CardModel kModels[] = {kFenn, kTervano, kNewerBoard, kOldFirmware};

// Settings that make sense together. They are for the first two channels of their handle type.
struct Feature {
  std::string type;
  Lines lines;
};

constexpr char kHighSpeedCounter[] = "HS_Counter_In";

const Lines kTriggers = {"ActTrig=1",      "PreTrig=2",     "PostTrig=2",     "Retrig=1|0|",
                         "StaAkt=1|1|",    "StaVal1=9|99|", "StaVal2=99|9|",  "StaTyp=3|4|",
                         "StaAbSta=1|1|",  "StaMess=0|3|",  "StaUseTTL=1|1|", "StaKlem=1|2|",
                         "StaStartL=1|0|", "StoAkt=1|0|",   "StoVal1=4000|",  "StoTyp=3|",
                         "StoAbSta=0|",    "StoMess=3|",    "StoUseTTL=1|",   "StoKlem=3|",
                         "WfST=0"};

const Feature kInputFeatures[] = {
    {kAnalogIn, {"Oversmpl=1|2|", "PGA=0|0|", "Bip=1|1|", "InterruptMeasureMode=1"}},
    {kAnalogIn, kTriggers},
    {kAnalogIn,
     {"FltEn=1|1|", "FltMds=0|1|", "FltArt=0|1|", "Entwrf=0|0|", "Frq0=100|100|", "Frq1=200|300|",
      "Frq2=300|350|", "Frq3=400|400|", "Dmpf=0|0|", "FrqUnt=0|0|", "Dldmpf=1|3|", "Spdmpf=40|20|",
      "FltPrm0=1|0|"}},
    {kAnalogIn,
     {"PIDAktiv=1|0|", "PIDRegler=1|1|", "PIDP=2|", "PIDI=500|", "PIDD=0.0005|", "PIDDA=3|",
      "PIDGain=34816|", "PIDSoll=36864|", "PIDMin=16384|", "PIDMax=40960|"}},
    {kAnalogIn,
     {"PWAkt=1|1|", "OPWMKl=1|0|", "OPoF=0|1|", "V_Min=-5|0|", "V_Max=5|10|", "PPVMin=10|10|",
      "PPVMax=80|80|", "PWHz=50|50|"}},
    {"Digital_In_Bit", {"InterruptMeasureMode=0"}},
    {"Counter_In", {"Zaehlart=0|1|", "Counter=5|0|", "extFlanke=0|1|", "Aufloesung=1|2|"}},
    {kHighSpeedCounter,
     {"extTakt=2", "Zaehlart=0|1|", "Counter=5|0|", "Aufloesung=1|2|", "InkrSWRst=1|1|",
      "InkrHWRst=1|0|", "InkrInter=1|2|", "IkrTRes=1|2|", "IkrTDir=0|1|", "SSI=8|24|",
      "SSIFrq=0|1|"}},
};

const Feature kOutputFeatures[] = {
    {"Analog_Out", {"Frequenz=1000"}},
    {"Digital_Out_Bit", {"Frequenz=1000"}},
    {"PWM_Out", {"PWMArr=1000|50|", "PWMOrFM=0|1|", "PWMDiv=0|1|", "PWM100ns=0"}},
    {kGenerator,
     {"Funktion=0|2|", "Ampl=2560|3072|", "Phase=2048|3000|", "Offs=2048|2100|", "Multi=1|2|",
      "NumberOfValues=8|8|", "SnglSht=0|0|", "Frequenz=10000"}},
    {"Freq_Change", {"Frequenz=1000"}},
    {"OnlineOutput", {"OnlKlm=0|1|", "OnlTyp=0|4|"}},
};

// The dialog takes as long as many measurements.
constexpr size_t kCasesForOneVisit = 30;

const Lines kBoardLines = {"MeasStatus=1", "StateChannelNr=5", "SwAdSize=8"};

// Lines and plain counters are only acquired behind an analog input.
std::vector<HostChannel> InputChannels(const Feature& feature) {
  std::vector<HostChannel> channels = {{feature.type, 0}, {feature.type, 1}};
  if (feature.type != kAnalogIn && feature.type != kHighSpeedCounter) {
    channels.insert(channels.begin(), {kAnalogIn, 0});
  }
  return channels;
}

std::string_view KeyOf(std::string_view line) { return line.substr(0, line.find('=')); }

// The feature's lines and a few of the driver's own, so that most damage falls where it tells.
std::string Sample(Mutator& mutator, const Lines& feature, std::string_view defaults) {
  constexpr size_t kOtherLines = 8;
  std::string text;
  for (const std::string& line : feature) text += line + "\r\n";
  const std::vector<std::string_view> lines = SplitLines(defaults);
  for (size_t i = 0; i < kOtherLines; ++i) text += Concat(mutator.Pick(lines), "\r\n");
  return text;
}

std::vector<std::string_view> KeysOf(std::string_view text) {
  std::vector<std::string_view> keys = SplitLines(text);
  for (std::string_view& line : keys) line = KeyOf(line);
  return keys;
}

class ConfigurationTexts : public Target {
 public:
  ConfigurationTexts() {
    fltcalc_.KeepLoaded();
    rig_.Load();
    for (int card = 0; card < std::ssize(kModels); ++card) {
      const std::string board = rig_.Board(card);
      KeepDefaults(Subject::Board(board));
      for (const Feature& input : kInputFeatures) KeepDefaults(Subject::Inputs(board, input.type));
      for (const Feature& output : kOutputFeatures) {
        KeepDefaults(Subject::Outputs(board, output.type));
      }
    }
  }

  bool Feed(Mutator& mutator, Depth depth) override {
    const int card = mutator.Below(std::size(kModels));
    const std::string board = rig_.Board(card);
    const Feature& input = mutator.Pick(kInputFeatures);
    const Feature& output = mutator.Pick(kOutputFeatures);
    const Part parts[] = {
        {Subject::Inputs(board, input.type), input.lines},
        {Subject::Outputs(board, output.type), output.lines},
        {Subject::Board(board), kBoardLines},
    };

    // The inputs have the most keys.
    const Part& damaged = mutator.OneIn(2) ? parts[0] : mutator.Pick(parts);
    ApplyDamaged(mutator, damaged);
    if (depth == Depth::kRead) {
      Reset(damaged.subject);
      return CloseCase(rig_.machine);
    }

    for (const Part& part : parts) {
      if (&part != &damaged) rig_.diadem.Configure(part.subject, part.lines);
    }
    if (mutator.OneIn(kCasesForOneVisit)) {
      rig_.VisitDialog(parts[&damaged == &parts[1] ? 1 : 0].subject);
    }
    const bool accepted = rig_.Measure({
        .card = card,
        .mode = mutator.OneIn(4) ? Mode::kSingleValues : mutator.Pick(kStreamingModes),
        .inputs = InputChannels(input),
        .outputs = {{output.type, 0}, {output.type, 1}},
    });
    for (const Part& part : parts) Reset(part.subject);
    return accepted;
  }

 private:
  struct Part {
    Subject subject;
    const Lines& lines;
  };

  // Whatever was read, the driver must be able to store it again.
  void ApplyDamaged(Mutator& mutator, const Part& part) {
    const std::string& defaults = defaults_.at(NameOf(part.subject));
    rig_.diadem.SetText(part.subject, mutator.DamageText(Sample(mutator, part.lines, defaults)));
    const std::string stored = rig_.diadem.Text(part.subject);
    EXPECT_EQ(KeysOf(stored), KeysOf(defaults));
  }

  static std::string NameOf(const Subject& subject) { return subject.board + subject.type; }

  void KeepDefaults(const Subject& subject) {
    defaults_[NameOf(subject)] = rig_.diadem.Text(subject);
  }

  void Reset(const Subject& subject) {
    rig_.diadem.SetText(subject, defaults_.at(NameOf(subject)));
  }

  DriverRig rig_{kModels};
  Fltcalc fltcalc_{rig_.machine.hostFolder};
  std::map<std::string, std::string> defaults_;
};

}  // namespace

std::unique_ptr<Target> ConfigurationTextTarget() { return std::make_unique<ConfigurationTexts>(); }

}  // namespace kx9::sim
