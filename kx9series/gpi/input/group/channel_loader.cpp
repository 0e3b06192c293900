/*
 * Puts the channels of one group onto their cards, one call of Load at a time and in the group's
 * order. Load picks a path by kind: analog inputs go to a converter, ports join the scan, and
 * counters join either the scan or the realtime readout. Each path sends a descriptor to the card
 * and hands it back, so that Load can lower the card's hand-over size. What has been loaded
 * collects in load_, from which the group's rate is checked afterwards. The per-kind counts in the
 * card's state must be zero before the first call, because they serve as indexes.
 */
#include "kx9series/gpi/input/group/channel_loader.h"

#include <algorithm>
#include <bit>

#include "common/win32/message_box.h"
#include "kx9series/card/functions/realtime_readout.h"
#include "kx9series/gpi/input/amplifier.h"
#include "kx9series/gpi/input/channels/analog_input.h"
#include "kx9series/gpi/input/channels/counter_input.h"

namespace kx9::driver {
namespace {

// The values that a card's memory holds for all the channels of a group.
constexpr int32_t kSmallCardBuffer = 57344;
constexpr int32_t kLargeCardBuffer = 393216;

constexpr int32_t kSmallestRoundedBlock = 512;
constexpr int32_t kLargestUnroundedBlock = 16384;

constexpr char kDigitalInText[] = "\"digital in\"";

int32_t CardBuffer(int card) {
  return CardSettings(card).largeBuffers ? kLargeCardBuffer : kSmallCardBuffer;
}

// Decides whether an analog input is routed by a table or goes to converter A under its own
// number.
bool WorksWithTwoConverters(const InputChannel& channel) {
  return channel.IsOnTervanoInterface() &&
         (CardInfo(channel.card).HasExtension(kDualConverterExtension) ||
          Uses16BitInputs(channel.card));
}

InputSource DigitalSource(InputKind kind) {
  if (kind == InputKind::kDigitalBit) return InputSource::kDigitalBit;
  return kind == InputKind::kDigitalByte ? InputSource::kDigitalByte : InputSource::kDigitalWord;
}

}  // namespace

// Keeps a reference to the rules, which must outlive the loader. The channel count divides the
// card's buffer, so it must be at least 1 by the time a channel is loaded.
ChannelLoader::ChannelLoader(const ModeRules& rules, int32_t channelCount)
    : rules_(rules),
      channelCount_(channelCount),
      load_{.converterB = rules.initialLoadOfConverterB},
      onlineChain_(rules.extraCurvePoints) {}

void ChannelLoader::Load(const InputChannel& channel) {
  GroupDescriptor descriptor;
  if (channel.kind == InputKind::kAnalog) {
    descriptor = LoadAnalog(channel);
  } else if (IsDigital(channel.kind)) {
    descriptor = LoadDigital(channel);
  } else if (IsCounter(channel.kind)) {
    descriptor = LoadCounter(channel);
  } else {
    // Nothing was put on the card, so its block size and its count stay as they are.
    return channel.ReportNamed(DriverError::kKindNotSupported);
  }
  // The hand-over waits for this many scans, which the smallest buffer must be able to hold.
  int32_t& blockScans = load_.cards[channel.card].blockScans;
  // The minimum runs over all channels of the card. It starts at INT32_MAX, so the first channel
  // sets it and later ones can only lower it.
  blockScans = std::min({blockScans, descriptor.HalfBlockSize(), MaxADBufferSizeGet() / 2});
  // At least one scan, even if a halved size came out as 0.
  channel.State().handOverBlockScans = std::max(blockScans, 1);
  // Counted last, because UnroutedEntry uses the count of earlier channels as its index while this
  // one is being loaded.
  ++channel.KindCount();
}

GroupDescriptor ChannelLoader::LoadAnalog(const InputChannel& channel) {
  const int32_t oversampling = channel.Config().Oversmpl;
  // Loading the online chain can throw, which happens here before the card is marked or given the
  // channel.
  const GroupDescriptor descriptor{.channel = channel.number,
                                   .oversampled = oversampling != 0,
                                   .blockSize = RoundedBlockSize(CardBuffer(channel.card)),
                                   .firstFunction = onlineChain_.Load(channel)};
  load_.cards[channel.card].analog = true;
  channel.Measurement().online = true;
  // Must come before AddToConverter, which reads the amplifier setting that this may store.
  AdjustAmplifier(channel);

  if (!WorksWithTwoConverters(channel)) {
    const ConverterRoute only{.converter = Converter::kA,
                              .debugStops = !channel.IsOnTervanoInterface()};
    // The route lowers nothing, so the card gets the channel's own number.
    AddToConverter(channel, descriptor, only, UnroutedEntry(channel).Oversmpl);
  } else if (channel.number < channel.State().boardChannelLimit) {
    // The card sorts a scan by converter, which can be undone for rising numbers only.
    ReportDriverError(DriverError::kChannelOrder);
  } else {
    // An equal number passes the test above, so 3, 3, 5 is accepted, while 5, 3 is reported and
    // the 3 is not added.
    channel.State().boardChannelLimit = channel.number;
    const bool singleEnded = CardConfigTable(channel.card).Eingangsart == InputWiring::kSingleEnded;
    const auto routes = singleEnded ? kSingleEndedRoutes : rules_.differentialRoutes;
    // Single-ended input 35 falls under the route from 32 and becomes number 19 on converter A;
    // input 20 becomes number 4 on converter B.
    AddToConverter(channel, descriptor, RouteOf(routes, channel.number), oversampling);
  }
  return descriptor;
}

GroupDescriptor ChannelLoader::LoadDigital(const InputChannel& channel) {
  // A port has no clock of its own; it is read along with the channels before it.
  if (channel.position == 1) ReportDriverError(DriverError::kDigitalFirst, kDigitalInText);
  load_.cards[channel.card].digital = true;

  const GroupDescriptor descriptor{.source = DigitalSource(channel.kind),
                                   .channel = channel.number,
                                   .blockSize = PortBlockSize(CardBuffer(channel.card))};
  // AddPortOrCounter takes its gain from this same entry, so a port is sent with gain 0.
  UnroutedEntry(channel).PGA = 0;
  AddPortOrCounter(channel, descriptor, true);
  return descriptor;
}

// Decides between scan and readout by what the card already holds. In block mode a counter after
// an analog input joins the scan, and one with no analog input before it goes to the readout; in
// the other modes only kCounter joins the scan.
GroupDescriptor ChannelLoader::LoadCounter(const InputChannel& channel) {
  const CardContent& before = load_.cards[channel.card];
  if (rules_.countersFollowAnalogInputs && before.digital && !before.analog) {
    ReportDriverError(DriverError::kCounterAfterDigital, kDigitalInText);
  }
  const bool joinsScan =
      rules_.countersFollowAnalogInputs ? before.analog : channel.kind == InputKind::kCounter;
  if (!joinsScan) return LoadRealtimeCounter(channel);

  const GroupDescriptor descriptor{.source = InputSource::kCounter,
                                   .channel = channel.number,
                                   .blockSize = PortBlockSize(kSmallCardBuffer)};
  AddPortOrCounter(channel, descriptor, rules_.counterTakesInputRange);
  return descriptor;
}

GroupDescriptor ChannelLoader::LoadRealtimeCounter(const InputChannel& channel) {
  GroupDescriptor descriptor{.channel = channel.number,
                             .blockSize = RoundedBlockSize(kSmallCardBuffer)};
  if (channel.State().ssiCounterFlags[channel.number]) {
    descriptor.source = InputSource::kSsiCounter;
    if (rules_.readoutSetsUpSsi) {
      descriptor.channel = 0;
      SetUpSsiInterface(channel);
    }
  }
  // SetClocks looks at this flag in the modes that set every clock in use on the card.
  channel.Measurement().realtime = true;
  channel.ExpectAccepted(RealtimeFunctionAdd(channel.card, descriptor));
  return descriptor;
}

// Stores polarity per channel number in the card's state. An amplifier that switches ranges is
// left alone, and a fixed one on the Tervano interface is made bipolar whatever the input range
// says.
void ChannelLoader::AdjustAmplifier(const InputChannel& channel) const {
  // Firmware that switches ranges keeps the range whose scaling DIAdem has been given.
  const Amplifier amplifier = AmplifierOfCard(channel.card);
  if (rules_.polarityFollowsInputRange && amplifier != Amplifier::kRanges) {
    AmplifierSetting setting = AmplifierSettingOf(channel);
    const bool alwaysBipolar = amplifier == Amplifier::kFixed && channel.IsOnTervanoInterface();
    setting.bipolar = alwaysBipolar || channel.Measurement().InputRangeAsPolarity();
    channel.State().amplifiers[channel.number] = setting;
  }
  if (rules_.resetsUnusedGain && amplifier == Amplifier::kFixed) channel.Config().PGA = 0;
}

// Takes the descriptor by value, so lowering the channel number changes only what the card is
// sent, not what LoadAnalog returns to Load.
void ChannelLoader::AddToConverter(const InputChannel& channel, GroupDescriptor descriptor,
                                   const ConverterRoute& route, int32_t oversampling) {
  const AmplifierSetting amplifier = channel.State().amplifiers[channel.number];
  const GroupSampling sampling{
      .oversamplingExponent = oversampling, .gain = amplifier.gain, .bipolar = amplifier.bipolar};
  const bool onA = route.converter == Converter::kA;
  const bool stops = rules_.hasDebugStops && route.debugStops;
  descriptor.channel -= route.lowerBy;

  if (stops && DriverSetup().debugStopBeforeChannelSet == 1) {
    ShowMessage("DebugStopBeforeChannelSet");
  }
  const auto add = onA ? MeasureGroupAddA : MeasureGroupAddB;
  channel.ExpectAccepted(add(channel.card, descriptor, sampling));
  // Counted over all cards together; the rate check multiplies the rate by the larger of the two
  // counts.
  ++(onA ? load_.converterA : load_.converterB);
  if (stops && DriverSetup().debugStopAfterChannelSet == 1) ShowMessage("DebugStopAfterChannelSet");
}

void ChannelLoader::AddPortOrCounter(const InputChannel& channel, const GroupDescriptor& descriptor,
                                     bool takesInputRange) const {
  const TInputChannelConfig& entry = UnroutedEntry(channel);
  const GroupSampling sampling{
      .oversamplingExponent = entry.Oversmpl,
      .gain = entry.PGA,
      .bipolar = takesInputRange && channel.Measurement().InputRangeAsPolarity()};
  const auto add = channel.IsOnTervanoInterface() ? MeasureGroupAddC : MeasureGroupAddA;
  channel.Measurement().online = true;
  channel.ExpectAccepted(add(channel.card, descriptor, sampling));
}

// In the modes with position entries, the third channel of its kind on a card uses entry 2, even
// if its own number is 7; otherwise it uses entry 7.
TInputChannelConfig& ChannelLoader::UnroutedEntry(const InputChannel& channel) const {
  return rules_.usesPositionEntries ? channel.Block().Channels[channel.KindCount()]
                                    : channel.Config();
}

// Shares the buffer equally and rounds down to a power of two, then applies the limits. With 57344
// values, 5 channels get 11468 each, rounded to 8192, which a largest block of 4096 cuts further;
// 200 channels get 286, rounded to 256 and raised to 512.
int32_t ChannelLoader::RoundedBlockSize(int32_t cardBuffer) const {
  const int32_t share = std::bit_floor<uint32_t>(cardBuffer / channelCount_);
  return std::clamp(share, kSmallestRoundedBlock, rules_.largestBlock);
}

int32_t ChannelLoader::PortBlockSize(int32_t cardBuffer) const {
  if (rules_.roundsPortBlocks) return RoundedBlockSize(cardBuffer);
  // Here the share is not rounded: 5 channels get 11468, while 3 would get 19114 and are held to
  // 16384.
  return std::min(kSmallCardBuffer / channelCount_, kLargestUnroundedBlock);
}

}  // namespace kx9::driver
