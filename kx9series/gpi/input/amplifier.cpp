#include "kx9series/gpi/input/amplifier.h"

#include "common/device/extension_modules.h"

namespace kx9::driver {
namespace {

// A Tervano card switches ranges only from this later firmware revision on.
constexpr int32_t kTervanoRangesFirmware = 0x21215;

constexpr double kFullSpan = 20.0;

constexpr int32_t kBinaryGains[] = {1, 2, 4, 8};
constexpr int32_t kDecimalGains[] = {1, 10, 100, 1000};

constexpr bool IsGainCode(int32_t code) { return code >= 0 && code < std::ssize(kBinaryGains); }

// The amplifier module that the card names, whatever its firmware makes of it.
Amplifier FittedModule(int card) {
  switch (AnalogModuleOf(CardSetup(card).amplifierCodes)) {
    case AnalogModule::kPgaType0: return Amplifier::kBinaryGains;
    case AnalogModule::kPgaType1: return Amplifier::kDecimalGains;
    default: return Amplifier::kFixed;
  }
}

int32_t GainOf(Amplifier amplifier, int32_t code) {
  if (amplifier == Amplifier::kFixed || !IsGainCode(code)) return 1;
  return amplifier == Amplifier::kDecimalGains ? kDecimalGains[code] : kBinaryGains[code];
}

// The card would take the low bits of a code that is none, and leave the range of its scaling.
int32_t GainCodeOf(const InputChannel& channel, Amplifier amplifier, bool bipolar) {
  constexpr int32_t kBipolar5Volts = 1;
  if (amplifier == Amplifier::kFixed) return 0;
  if (IsGainCode(channel.Config().PGA)) return channel.Config().PGA;
  // The ranges of the Tervano interface fall back to a span of 10 V, all others to their widest.
  const bool halves = amplifier == Amplifier::kRanges && channel.IsOnTervanoInterface() && bipolar;
  return halves ? kBipolar5Volts : 0;
}

}  // namespace

Amplifier AmplifierOfCard(int card) {
  const TCardSettings& settings = CardSettings(card);
  if (settings.IsTervanoInterface()) {
    return settings.firmwareRevision >= kTervanoRangesFirmware ? Amplifier::kRanges
                                                               : FittedModule(card);
  }
  return settings.HasChannelRanges() ? Amplifier::kRanges : Amplifier::kFixed;
}

AmplifierSetting AmplifierSettingOf(const InputChannel& channel) {
  const Amplifier amplifier = AmplifierOfCard(channel.card);
  const bool bipolar = amplifier != Amplifier::kRanges || channel.Config().Bip != 0;
  return {.gain = GainCodeOf(channel, amplifier, bipolar), .bipolar = bipolar};
}

double InputSpan(int card, const AmplifierSetting& setting) {
  const double widest = setting.bipolar ? kFullSpan : kFullSpan / 2;
  return widest / GainOf(AmplifierOfCard(card), setting.gain);
}

int32_t ChannelGainFactor(const InputChannel& channel) {
  if (channel.Measurement().InputRange == InputVoltRange::kBipolar5) return 1;
  return GainOf(FittedModule(channel.card), channel.Config().PGA);
}

}  // namespace kx9::driver
