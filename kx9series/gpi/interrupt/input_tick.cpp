// One tick of an input group: a fresh value from the card for each channel.

#include <optional>

#include "kx9series/card/interrupt_exchange.h"
#include "kx9series/gpi/driver_card.h"
#include "kx9series/gpi/interrupt/routines.h"
#include "kx9series/gpi/interrupt/stretch.h"
#include "kx9series/settings/measurement_settings.h"

namespace kx9::driver {
namespace {

// The largest positive number in 24-bit two's complement, 8388607.
constexpr int32_t kHighestPositiveCount = 0x7FFFFF;

std::optional<int32_t> ReadAnalog(InterruptExchange& exchange, int card, int32_t number) {
  const TInterruptMeasurementSettings& record = MeasurementSettingsTable(card);
  const DriverCard& state = driverCards[card];
  const AmplifierSetting amplifier = state.amplifiers[number];
  const std::optional<int32_t> value = exchange.ReadAnalog({
      .channel = number,
      .configuration = record.inputs[InputKind::kAnalog].Channels[number].Oversmpl,
      .gain = amplifier.gain,
      .bipolar = amplifier.bipolar,
  });
  // A failed read stays empty and is not linearised.
  return value && record.linearised ? state.Linearise(number, *value) : value;
}

// The whole port is read, and the channel's own lines are then cut out of it.
std::optional<int32_t> ReadDigital(InterruptExchange& exchange, const PortField& field) {
  const std::optional<int32_t> port = exchange.ReadPort(field.port);
  return port ? std::optional(field.bits.Of(*port)) : std::nullopt;
}

std::optional<int32_t> ReadCounter(InterruptExchange& exchange, int card, int32_t number) {
  const TInterruptMeasurementSettings& record = MeasurementSettingsTable(card);
  const std::optional<int32_t> count =
      exchange.ReadCounter(number, cardStates[card].settings.counters32Bit);
  // An empty count compares as less than any number, so a failed read is never dereferenced. On an
  // incremental encoder 0xFFFFFF becomes -1; on a plain counter it stays 16777215.
  const bool negative = count > kHighestPositiveCount && record.incrementalEncoder[number];
  return negative ? SignExtend24(*count) : count;
}

// An empty result makes the caller skip the channel for this tick.
std::optional<int32_t> ReadChannel(const DriverMemoryBlock* device,
                                   const InputChannelRecord& channel) {
  TDSP56301_PCIAdapter* adapter = MappedAdapter(device);
  if (adapter == nullptr) return std::nullopt;
  InterruptExchange exchange(*adapter, device->registers);
  if (!exchange) return std::nullopt;

  if (channel.kind == InputKind::kAnalog) return ReadAnalog(exchange, device->card, channel.number);
  if (IsCounter(channel.kind)) return ReadCounter(exchange, device->card, channel.number);
  if (IsDigital(channel.kind)) {
    return ReadDigital(exchange, LocateAtTick(*device, LineCount(channel.kind), channel.number));
  }
  // A plain analog channel hands over 0, which counts as a value. A kind that is not handled hands
  // over nothing.
  return channel.kind == InputKind::kPlainAnalog ? std::optional(0) : std::nullopt;
}

}  // namespace

extern "C" KX9_INTERRUPT_ROUTINE int32_t WINAPI IntrInputValueGet(InputGroup* group) {
  // The check for an empty group has to come before the first record is used below.
  if (group == nullptr || group->context == nullptr || group->Channels().empty()) return 0;
  HostContext& context = *group->context;
  const HostFunctionTable& host = **context.functions;

  // Device 0 in the first record marks a group whose interrupt work has ended.
  InputChannelRecord& first = group->channels[0];
  if (first.device == 0) return host.idleTick(context.id, group);
  if ((host.beginTick(context.id, group) & kTickVerdictMask) != 0) {
    // Leaves the mark that the check above looks for, so later ticks take the idle path and read
    // no card.
    first.device = 0;
    return 0;
  }

  for (const InputChannelRecord& channel : group->Channels()) {
    const std::optional<int32_t> value = ReadChannel(MemoryOf(group->DeviceOf(channel)), channel);
    if (!value) continue;
    // The value travels through the context and not as an argument, so it must be in place before
    // `takeValue` is called.
    context.interruptValue = *value;
    // The group's id goes over as two bytes, the low one first: 0x1234 is passed as 0x34 and 0x12.
    host.takeValue(context.id, static_cast<uint8_t>(group->id),
                   static_cast<uint8_t>(group->id >> 8), group->PositionOf(channel));
  }
  return 0;
}

}  // namespace kx9::driver
