/*
 * Sets up one analog input in three steps: it records the amplifier setting in the card's state,
 * checks the channel number against the inputs that the card and its module offer, and chooses how
 * raw values become readings. A channel with a curve is delivered as single-precision values from
 * the card's curve tables. The others get a linear scaling, to volts or, if the registry asks for
 * it, to plain converter codes.
 */
#include "kx9series/gpi/input/channels/analog_input.h"

#include "common/converter_codes.h"
#include "common/device/extension_modules.h"
#include "common/win32/registry.h"
#include "kx9series/gpi/input/amplifier.h"
#include "kx9series/signals/number_table.h"

namespace kx9::driver {
namespace {

// Whatever the converter's width, its values reach DIAdem as 20-bit codes.
constexpr double kCodesPerSpan = kHighestCode20 - kLowestCode20 + 1;

int32_t HighestOnOneWire(const InputChannel& channel) {
  const int32_t inputs = CardInfo(channel.card).analogInputs.count;
  if (channel.IsOnTervanoInterface()) {
    // Here the wide field has to name the small module too.
    switch (AnalogModule{kWideAnalogCode.Of(CardSetup(channel.card).amplifierCodes)}) {
      case AnalogModule::kChannels32: return inputs + 2 * kSmallModuleInputs - 1;
      case AnalogModule::kChannels128: return inputs + kLargeModuleInputs;
      default: break;
    }
  }
  return inputs - 1;
}

// A differential channel takes two inputs, and the division rounds down: 16 inputs have 15 as
// their highest number, which leaves 7, so channels 0 to 7.
int32_t HighestChannel(const InputChannel& channel) {
  const bool differential = CardConfigTable(channel.card).Eingangsart == InputWiring::kDifferential;
  return HighestOnOneWire(channel) / (differential ? 2 : 1);
}

// One file holds the curves of all the card's channels, so it is read for the first of them only.
bool ReadCurves(const InputChannel& channel) {
  // A failed read is therefore reported with the first channel only.
  if (channel.KindCount() > 0) return true;
  std::vector<float>& tables = channel.State().curveTables;
  // One stretch of the table per channel, with the same stride by which `DriverCard::Linearise`
  // finds its entry.
  tables.resize(kChannelEntries * kNumberTableStride);
  return ReadNumberTable(std::string(channel.Block().datname.View()), tables);
}

void SetUpLinearisation(const InputChannel& channel) {
  if (channel.Block().datname.View().empty()) return ReportDriverError(DriverError::kCurveFile);
  if (!ReadCurves(channel)) ReportDriverError(DriverError::kCurveFile);
  channel.Measurement().linearised = true;

  const InputVoltRange range = channel.Measurement().InputRange;
  if (range < InputVoltRange::kBipolar10 || range > InputVoltRange::kBipolar5) {
    return ReportDriverError(DriverError::kBadSetting);
  }
  // The curve already gives the finished value, so only the raw type is set here and no factor or
  // offset.
  channel.SetScaling({.type = RawType::kSingle});
}

// The 20-bit codes are signed, so half the span is added: the lowest code becomes 0 and code 0
// becomes the middle.
Scaling ScalingToConverterCodes(int card) {
  const double span = (Uses16BitInputs(card) ? kHighestCode16 : kHighestCode12) + 1;
  return {.factor = span / kCodesPerSpan, .offset = span / 2};
}

// With a gain of 1, a bipolar input spans 20 V around code 0, which gives ±10 V without an offset.
// A unipolar one spans 10 V, and the offset of 5 V moves its lowest code to 0 V.
Scaling ScalingToVolts(const InputChannel& channel, const AmplifierSetting& setting) {
  const double span = InputSpan(channel.card, setting);
  const bool startsAtZero =
      !setting.bipolar || channel.Measurement().InputRange == InputVoltRange::kUnipolar10;
  return {.factor = span / kCodesPerSpan, .offset = startsAtZero ? span / 2 : 0.0};
}

}  // namespace

bool Uses16BitInputs(int card) {
  return CardInfo(card).analogInputs.width == kWidth16Bit ||
         CardConfigTable(card).ADConv == kSecondWidth;
}

void SetUpAnalogInput(const InputChannel& channel) {
  const AmplifierSetting setting = AmplifierSettingOf(channel);
  channel.State().amplifiers[channel.number] = setting;

  if (channel.number < 0 || channel.number > HighestChannel(channel)) {
    channel.ReportNamed(DriverError::kChannelOutOfRange);
  }
  if (channel.IsOnPeripheryModule()) {
    return ReportDriverError(DriverError::kNotOnPeripheryModule, "Analog In");
  }
  // A curve takes precedence: `NoScale` is not even read for such a channel.
  if (channel.Block().Maskierung == 1) return SetUpLinearisation(channel);

  channel.SetScaling(RegistryKey().Integer("NoScale") == 1 ? ScalingToConverterCodes(channel.card)
                                                           : ScalingToVolts(channel, setting));
}

}  // namespace kx9::driver
