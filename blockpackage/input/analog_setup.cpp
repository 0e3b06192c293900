#include "blockpackage/input/analog_setup.h"

#include <optional>

#include "blockpackage/card/card_dll.h"
#include "blockpackage/card/card_state.h"
#include "blockpackage/host/host.h"
#include "blockpackage/input/characteristic_curve.h"
#include "blockpackage/input/online_designs.h"
#include "blockpackage/input/triggers.h"

namespace kx9::blocks {
namespace {

constexpr int32_t kPlainControlWord = 0x200000;
constexpr int32_t kOversamplingControlWord = 0x280000;
constexpr int32_t kBufferSize = 0x2000;
constexpr int32_t kBlockSize = 0x1000;

// Two converters take turns in serving four banks of channels.
constexpr int kBanks = 4;
constexpr int kSingleEndedBank = 16;
constexpr int kDifferentialBank = 8;

ConverterChannel InBanksOf(int bankSize, int channel) {
  const int bank = channel / bankSize;
  return {.number = bank / 2 * bankSize + channel % bankSize, .onSecondConverter = bank % 2 == 1};
}

bool HasSecondConverter(int card) {
  return CardState(card).info.HasExtension(kDualConverterExtension);
}

// Nothing for a channel that no converter serves.
std::optional<ConverterChannel> Route(const InputSignalDefinition& record, int channel) {
  if (!HasSecondConverter(record.card)) return ConverterChannel{channel};
  const int bankSize =
      record.kind == InputSignalKind::kAnalogDifferential ? kDifferentialBank : kSingleEndedBank;
  if (channel >= kBanks * bankSize) return std::nullopt;
  return InBanksOf(bankSize, channel);
}

// With one converter the FFT knows a channel by its position in the scan.
ConverterChannel RouteFft(int card, int channel, int position) {
  return HasSecondConverter(card) ? InBanksOf(kSingleEndedBank, channel)
                                  : ConverterChannel{position};
}

OnlineId AddPwmEntry(const InputSignalDefinition& record, int channel) {
  const SignalPwmEntry& pwm = record.pwms[channel];
  const OnlineId id =
      CardDll().SetPWMEntry(record.card, {.outputChannel = pwm.outputChannel,
                                          .frequency = pwm.fixed,
                                          .minimumVolts = pwm.minimumVolts,
                                          .maximumVolts = pwm.maximumVolts,
                                          .maximumRatio = pwm.maximum,
                                          .minimumRatio = pwm.minimum,
                                          .modulation = static_cast<int32_t>(pwm.modulation),
                                          .maximumFrequency = pwm.maximum,
                                          .minimumFrequency = pwm.minimum,
                                          .ratio = pwm.fixed});
  return id > 0 ? id : kNoOnlineId;
}

// A controller, a PWM output or a curve only ever follows a trigger or a filter.
bool NeedsOnlineList(const InputSignalDefinition& record, int channel) {
  const SignalChannelEntry& entry = record.channels[channel];
  return (record.triggerOn && (entry.startTrigger.on || entry.stopTrigger.on)) ||
         record.filterOn[channel];
}

// Answers the first entry of the list, from which the card finds the others.
OnlineId BuildOnlineList(const InputSignalDefinition& record, int channel) {
  OnlineId first = kNoOnlineId;
  const auto chain = [&first](OnlineId entry) {
    if (first == kNoOnlineId) first = entry;
  };

  CardDll().BeginOnlineList(record.card);
  if (record.triggerOn) chain(AddTriggerEntry(record, channel));
  if (record.filterOn[channel] && record.filtersActive) {
    chain(DesignOnlineFilter(record, channel, SimulationRate()));
  }
  if (record.pids[channel].active == 1) chain(SetupOnlineControl(record, channel));
  if (record.pwms[channel].active == 1) chain(AddPwmEntry(record, channel));
  if (record.curves[channel].on == 1) chain(LoadCharacteristicCurve(record, channel));
  CardDll().TerminateOnlineList(record.card);

  SetupTtlChannel(record, channel);
  return first;
}

void AddChannel(const InputSignalDefinition& record, int channel, ConverterChannel route) {
  const SignalChannelEntry& entry = record.channels[channel];
  const ChannelDescriptor descriptor{
      .channel = route.number,
      .control = entry.oversampling != 0 ? kOversamplingControlWord : kPlainControlWord,
      .bufferSize = kBufferSize,
      .blockSize = kBlockSize,
      .firstOnlineEntry =
          NeedsOnlineList(record, channel) ? BuildOnlineList(record, channel) : kNoOnlineId,
  };
  const auto& add =
      route.onSecondConverter ? CardDll().AD_Y_AddChannelList : CardDll().AD_AddChannelList;
  add(record.card, &descriptor, entry.oversampling, entry.gain, static_cast<int32_t>(entry.range));
  CardState(record.card).scales.Add(entry);
}

}  // namespace

std::vector<int> SetupAnalogInputs(const InputSignalDefinition& record,
                                   std::span<const int> selected) {
  const int card = record.card;
  CardRunState& state = CardState(card);
  CardDll().SetDifferenz(card, record.kind == InputSignalKind::kAnalogDifferential);
  if (record.clockMode != ClockMode::kInternal) state.run.inputIsExternal = true;

  const std::optional<int> fftPoints = FftPoints(record);
  if (fftPoints) CardDll().FFT_SetPoints(card, *fftPoints);
  state.fftChannelCount = 0;
  state.startTriggers = {};
  state.stopTriggers = {};

  std::vector<int> listed;
  for (int channel : selected) {
    const std::optional<ConverterChannel> route = Route(record, channel);
    if (!route) continue;
    AddChannel(record, channel, *route);
    if (fftPoints && record.fftOn[channel]) {
      SetupOnlineFft(record, channel, RouteFft(card, channel, std::ssize(listed)), *fftPoints);
      ++state.fftChannelCount;
    }
    listed.push_back(channel);
  }
  AddStartStopTrigger(record);
  return listed;
}

}  // namespace kx9::blocks
