// The range that a card is set to and the scaling that DIAdem is given must make the true voltage.
#include <tuple>

#include "tests/kx9series/gpi/input/input_rig.h"
#include "tests/kx9series/gpi/measurement/measurement_test.h"

namespace kx9::sim {
namespace {

using testing::Combine;
using testing::Values;

// The label becomes part of the test's name, so it must differ from the other models' labels and
// hold only characters that a name may have.
CardModel WithAmplifierModule(const char* label, int32_t module) {
  CardModel model = kTervano;
  model.label = label;
  model.firmware = 0x21214;
  model.analogExtension = module;
  return model;
}

class InputRanges : public MeasurementTest,
                    public testing::WithParamInterface<std::tuple<CardModel, Mode>> {};

TEST_P(InputRanges, EverySettingMeasuresTheVoltageAtTheInput) {
  const auto& [model, mode] = GetParam();
  // Within the narrowest range, which is ±10 mV behind a gain of 1,000.
  const double volts = model.analogExtension == 7 ? 0.009 : 1.0;
  // One converter step of a 20 V span, about 4.9 mV at 12 bits and 0.3 mV at 16 bits.
  const double step = 20.0 / (model.inputWidth == ConverterWidth::k16Bit ? 65536 : 4096);

  Card& card = Install({model});
  // Ten inputs take each of the gain items 0, 1, 2, 3 and 6 once with Bip=1 and once with Bip=0.
  // The voltage is positive so that it fits both. More items here need a higher bound in the loop
  // below.
  ConfigureInputs(kAnalog, {"PGA=0|0|1|1|2|2|3|3|6|6|", "Bip=1|0|1|0|1|0|1|0|1|0|"});
  std::vector<HostChannel> channels;
  for (int input = 0; input < 10; ++input) {
    card.inputs.SetVolts(input, volts);
    channels.push_back({kAnalog, input});
  }
  HostInputGroup& group = diadem.AddInputGroup(mode, channels);
  group.valuesPerChannel = 10;

  Measure();

  for (size_t input = 0; input < channels.size(); ++input) {
    EXPECT_NEAR(group.Values(input).at(0), volts, step) << "input " << input;
  }
}

// Five models in four modes make 20 tests, each named after its label and its mode.
INSTANTIATE_TEST_SUITE_P(
    , InputRanges,
    Combine(Values(kFenn, kOldFirmware, kTervano, WithAmplifierModule("BinaryGains", 3),
                   WithAmplifierModule("DecimalGains", 7)),
            Values(Mode::kSingleValues, Mode::kBuffered, Mode::kToDisk, Mode::kBlocks)),
    [](const auto& info) {
      return std::string(std::get<CardModel>(info.param).label) +
             NameOf(std::get<Mode>(info.param));
    });

}  // namespace
}  // namespace kx9::sim
