// The two modes in which DIAdem takes its values one by one.

#include <map>
#include <optional>
#include <utility>

#include "kx9series/card/card_table.h"
#include "kx9series/card/functions/counters.h"
#include "kx9series/card/functions/readout.h"
#include "kx9series/card/functions/ttl.h"
#include "kx9series/gpi/digital_ports.h"
#include "kx9series/gpi/driver_card.h"
#include "kx9series/gpi/measurement/collect.h"
#include "kx9series/gpi/measurement/transfer.h"
#include "kx9series/host/errors.h"
#include "kx9series/host/services.h"
#include "kx9series/settings/measurement_settings.h"
#include "kx9series/settings/tables.h"

namespace kx9::driver {
namespace {

// By card and port; nothing for a port whose read failed.
using DigitalPortCache = std::map<std::pair<int, int32_t>, std::optional<int32_t>>;

const TInputTypeBlock& AnalogSettingsOf(int card) {
  return ChannelSettingsTable(card)[InputKind::kAnalog];
}

int32_t AnalogValue(int card, int32_t channel, int32_t raw) {
  return AnalogSettingsOf(card).Maskierung == 1 ? DriverCardOf(card).Linearise(channel, raw) : raw;
}

// Nothing unless the channel is a digital one.
std::optional<PortField> FieldOf(int card, const InputChannelRecord& channel) {
  if (!IsDigital(channel.kind)) return std::nullopt;
  return LocateDigital(card, LineCount(channel.kind), channel.number);
}

// Every port is read once, so that the channels of a port show the same moment.
DigitalPortCache ReadPorts(const InputGroup& group) {
  DigitalPortCache ports;
  for (const InputChannelRecord& channel : group.Channels()) {
    const std::optional<int> card = group.CardOf(channel);
    const std::optional<PortField> field = card ? FieldOf(*card, channel) : std::nullopt;
    if (field && !ports.contains({*card, field->port})) {
      ports[{*card, field->port}] = TtlGetPort(*card, field->port);
    }
  }
  return ports;
}

SingleConversion ConversionOf(int card, const InputChannelRecord& channel) {
  const TInputChannelConfig& settings = AnalogSettingsOf(card).Channels[channel.number];
  if (channel.kind == InputKind::kPlainAnalog) {
    const bool bipolar = MeasurementSettingsTable(card).InputRangeAsPolarity();
    return {.channel = channel.number, .gain = settings.PGA, .bipolar = bipolar};
  }
  const AmplifierSetting amplifier = DriverCardOf(card).amplifiers[channel.number];
  return {.channel = channel.number,
          .configuration = settings.Oversmpl,
          .gain = amplifier.gain,
          .bipolar = amplifier.bipolar};
}

std::optional<int32_t> ReadValue(int card, const InputChannelRecord& channel,
                                 const DigitalPortCache& ports) {
  if (IsAnalog(channel.kind)) {
    const std::optional<int32_t> raw = AdSingleRead(card, ConversionOf(card, channel));
    return raw ? std::optional(AnalogValue(card, channel.number, *raw)) : std::nullopt;
  }
  if (IsCounter(channel.kind)) return CounterValueGet(card, channel.number);
  const std::optional<PortField> field = FieldOf(card, channel);
  const std::optional<int32_t> levels = field ? ports.at({card, field->port}) : std::nullopt;
  return levels ? std::optional(field->bits.Of(*levels & kDspWordMask)) : std::nullopt;
}

// For a digital channel the card acquires the whole port.
int32_t BufferedValue(int card, const InputChannelRecord& channel, int32_t raw) {
  if (IsAnalog(channel.kind)) return AnalogValue(card, channel.number, raw);
  if (IsCounter(channel.kind)) return raw & kDspWordMask;
  const std::optional<PortField> field = FieldOf(card, channel);
  return field ? field->bits.Of(raw & kDspWordMask) : 0;
}

}  // namespace

void TransferSingleValues(const InputGroup& group) {
  const DigitalPortCache ports = ReadPorts(group);
  bool failed = false;
  for (const InputChannelRecord& channel : group.Channels()) {
    const std::optional<int> card = group.CardOf(channel);
    if (!card) continue;
    const std::optional<int32_t> value = ReadValue(*card, channel, ports);
    failed |= !value;
    // A value that was left out would put this channel behind the others for good.
    HostTakeValue(group, group.PositionOf(channel), value.value_or(0));
  }
  if (failed) ReportDriverWarning(DriverWarning::kAcquisitionNotActive);
}

void TransferBufferedScan(const InputGroup& group) {
  const uint32_t valueCount = CollectedValueCount(group);
  for (const InputChannelRecord& channel : group.Channels()) {
    InputChannelRecord& first = group.Channels().front();
    if (first.buffer == nullptr || first.readPosition >= valueCount) return;
    const int32_t raw = first.buffer[first.readPosition++];
    if (const std::optional<int> card = group.CardOf(channel)) {
      HostTakeValue(group, group.PositionOf(channel), BufferedValue(*card, channel, raw));
    }
  }
}

}  // namespace kx9::driver
