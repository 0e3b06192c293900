// One tick of an output group: each channel's new value, if DIAdem has one, goes to the card.

#include <optional>

#include "kx9series/card/interrupt_exchange.h"
#include "kx9series/gpi/interrupt/routines.h"
#include "kx9series/gpi/interrupt/stretch.h"
#include "kx9series/settings/measurement_settings.h"

namespace kx9::driver {
namespace {

// `ticks` x `share` / `whole`. The product may need more than 32 bits, and dividing 64 of them
// would call the compiler's library.
int32_t ShareOf(int32_t ticks, int32_t share, int32_t whole) {
  const auto restTimesShare = static_cast<int32_t>(int64_t{ticks % whole} * share);
  return static_cast<int32_t>(int64_t{ticks / whole} * share + restTimesShare / whole);
}

void WriteDigital(InterruptExchange& exchange, const PortField& field, int32_t value) {
  const std::optional<int32_t> port = exchange.ReadPort(field.port);
  if (!port) return;
  const int32_t changed = field.bits.With(*port, value);
  if (changed != *port) exchange.WritePort(field.port, changed);
}

void WritePwm(InterruptExchange& exchange, int card, int32_t number, HostContext& context) {
  const TInterruptMeasurementSettings& record = MeasurementSettingsTable(card);
  const int32_t value = context.interruptValue;
  if (record.pwmFrequencyMode[number]) {
    const int32_t period = value == 0 ? 0 : cardStates[card].settings.counterClock / value;
    context.interruptValue = period;
    exchange.WritePwmPeriod(number, period, ShareOf(period, record.pwmDivider[number], 100));
  } else if (record.outputs[OutputKind::kPwm].PWM100ns != 0) {
    exchange.WritePwmValue(number, value);
  } else {
    exchange.WritePwmValue(number, ShareOf(record.pwmDivider[number], value, kPwmFullScale));
  }
}

bool FetchValue(const OutputGroup& group, const OutputChannelRecord& channel) {
  HostContext& context = *group.context;
  uint8_t isNew = 0;
  (*context.functions)
      ->fetchValue(context.id, channel.channelId, channel.channelWord, group.id,
                   group.PositionOf(channel), &isNew);
  return isNew != 0;
}

void WriteChannel(const OutputGroup& group, const OutputChannelRecord& channel) {
  const DriverMemoryBlock* device = MemoryOf(group.DeviceOf(channel));
  TDSP56301_PCIAdapter* adapter = MappedAdapter(device);
  if (adapter == nullptr || channel.kind < OutputKind::kAnalog || channel.kind > OutputKind::kPwm) {
    return;
  }
  // The value is fetched only once the card is ours, so a skipped tick leaves it with DIAdem.
  InterruptExchange exchange(*adapter, device->registers);
  if (!exchange || !FetchValue(group, channel)) return;

  const int32_t value = group.context->interruptValue;
  if (channel.kind == OutputKind::kAnalog) {
    exchange.WriteAnalog(channel.number, device->LimitDaCode(value));
  } else if (channel.kind == OutputKind::kPwm) {
    WritePwm(exchange, device->card, channel.number, *group.context);
  } else {
    WriteDigital(exchange, LocateAtTick(*device, LineCount(channel.kind), channel.number), value);
  }
}

}  // namespace

KX9_INTERRUPT_ROUTINE int32_t WINAPI IntrOutputValueSet(OutputGroup* group) {
  if (group == nullptr || group->context == nullptr) return 0;
  for (const OutputChannelRecord& channel : group->Channels()) WriteChannel(*group, channel);
  return 0;
}

}  // namespace kx9::driver
