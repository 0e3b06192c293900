/*
 * Works out from a card's model name, its listed counts and its set-up word which counter numbers
 * exist and which encoder channels deliver time stamps. Known modules come from a fixed table; an
 * encoder board on the Tervano interface is decoded from the set-up word. There the card's own
 * channels come first, then the board's encoders, then their time stamps. Nothing is stored or
 * sent to the card, so the answers can be asked for in any order.
 */
#include "kx9series/gpi/input/channels/counter_layout.h"

#include <algorithm>
#include <string_view>

#include "common/bits.h"
#include "common/device/extension_modules.h"

namespace kx9::driver {
namespace {

// A module has the channels that its flash lists as counters, and no others of that kind.
struct CounterModule {
  std::string_view model;
  InputKind kind;
  // Channels from this number on are time stamps; empty if the module has none.
  std::optional<int32_t> firstTimeStamp;
};

constexpr CounterModule kCounterModules[] = {
    {"ZO/Peri/4", InputKind::kCounter, std::nullopt},
    {"ZO/Inkr/4", InputKind::kCounter, 4},
    {"ZO/Inkr/4/S", InputKind::kCounter, 4},
    {"ZO/Inkr/4/HS", InputKind::kHighSpeedCounter, 4},
    {"ZO/Inkr/6/HS", InputKind::kHighSpeedCounter, 6},
    {"ZO/Inkr/8/HS", InputKind::kHighSpeedCounter, 8},
};

const CounterModule* ModuleOf(int card) {
  const auto module =
      std::ranges::find(kCounterModules, CardInfo(card).modelName.View(), &CounterModule::model);
  return module != std::end(kCounterModules) ? module : nullptr;
}

// The encoder board that a card with the Tervano interface may carry.
struct EncoderExtension {
  explicit EncoderExtension(int card) {
    constexpr BitField kVariant{.shift = 12, .width = 3};
    constexpr int32_t kWithTimeStamps = 5;

    const int32_t word = CardSetup(card).dspParameter10;
    fitted = DigitalModuleOf(word) == DigitalModule::kCounters;
    encoders = fitted ? kModuleChannels.Of(word) : 0;
    // With time stamps each encoder takes two channels: 4 encoders give 8, the upper 4 being the
    // stamps. Without a board both counts are 0, so callers can add them unchecked.
    channels = kVariant.Of(word) == kWithTimeStamps ? 2 * encoders : encoders;
  }

  bool fitted;
  int32_t encoders;
  int32_t channels;
};

// Here the highest bit of the model's number does not count.
bool IsCounterCard(int card) {
  constexpr BitField kModelCode{.shift = 0, .width = 6};
  return TraitsOfModel(kModelCode.Of(CardSettings(card).model)).counterCard;
}

int32_t OwnChannels(int card) {
  // The larger count, not the sum, because both kinds number the same channels from 0.
  return std::max(CardInfo(card).counters.count, CardInfo(card).highSpeedCounters.count);
}

int32_t HighestTervanoCounter(int card) {
  if (CardSettings(card).IsTervanoModel()) {
    const EncoderExtension extension(card);
    if (extension.fitted) return OwnChannels(card) + extension.channels;
    if (CardInfo(card).HasExtension(kSingleEncoderExtension)) return OwnChannels(card) + 1;
  }
  return OwnChannels(card) - 1;
}

int32_t HighestChannel(const InputChannel& channel) {
  const int card = channel.card;
  const bool isHighSpeed = channel.kind == InputKind::kHighSpeedCounter;
  if (!isHighSpeed && channel.IsOnTervanoInterface() && !IsCounterCard(card)) {
    return HighestTervanoCounter(card);
  }

  const CounterModule* module = ModuleOf(card);
  // A module's entry holds for its own kind only; asked for the other kind, the card falls through
  // to the general counts below.
  if (module && module->kind == channel.kind) return CardInfo(card).counters.count - 1;
  if (!isHighSpeed) return OwnChannels(card) - 1;
  if (channel.IsOnTervanoInterface()) {
    // With 2 channels of its own and 4 encoders with time stamps, the highest is 2 - 1 + 8 = 9.
    return OwnChannels(card) - 1 + EncoderExtension(card).channels;
  }
  return CardInfo(card).highSpeedCounters.count - 1;
}

}  // namespace

bool IsCounterOnCard(const InputChannel& channel) {
  return channel.number >= 0 && channel.number <= HighestChannel(channel);
}

bool SuitsHighSpeedMode(const InputChannel& channel) {
  const CardInfoRecord& info = CardInfo(channel.card);
  switch (channel.Config().Zaehlart) {
    // SSI sits right behind the plain counters: with 2 of them, on channel 2 and nowhere else.
    case CounterMode::kSsi: return channel.number == info.counters.count;
    case CounterMode::kEncoder:
      // With the single-encoder extension, channels 0 and 1 cannot run as high-speed encoders.
      return !info.HasExtension(kSingleEncoderExtension) || channel.number > 1;
    default: return true;
  }
}

std::optional<TimeStamp> TimeStampOf(const InputChannel& channel) {
  if (channel.Config().Zaehlart != CounterMode::kEncoder) return std::nullopt;

  if (channel.kind == InputKind::kCounter && channel.IsOnTervanoInterface()) {
    // With 2 own channels and 4 encoders, the stamps begin at 6. They carry no number, so their
    // direction is never set.
    const int32_t first = OwnChannels(channel.card) + EncoderExtension(channel.card).encoders;
    return channel.number >= first ? std::optional(TimeStamp{}) : std::nullopt;
  }
  const CounterModule* module = ModuleOf(channel.card);
  if (!module || !module->firstTimeStamp || channel.number < *module->firstTimeStamp) {
    return std::nullopt;
  }
  // On a module whose stamps begin at 6, channel 7 is stamp 1.
  return TimeStamp{channel.number - *module->firstTimeStamp};
}

}  // namespace kx9::driver
