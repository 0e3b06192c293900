// Writing an output group's new values to its cards.

#include <algorithm>
#include <map>
#include <optional>
#include <utility>

#include "kx9series/card/functions/analog_output.h"
#include "kx9series/card/functions/ttl.h"
#include "kx9series/gpi/digital_ports.h"
#include "kx9series/gpi/output/commands.h"
#include "kx9series/gpi/output/generators.h"
#include "kx9series/gpi/output/pwm_outputs.h"

namespace kx9::driver {
namespace {

constexpr int32_t kRelayCount = 24;

// Collects what the channels do to their ports, so that the lines of a port switch together.
class PortPlan {
 public:
  // This only alters the planned state, which reaches the card in Write. A channel number for
  // which LocateDigital finds no place is dropped.
  void Change(int card, const OutputChannelRecord& channel, int32_t value) {
    const std::optional<PortField> field =
        LocateDigital(card, LineCount(channel.kind), channel.number);
    if (!field) return;

    // The first channel on a port reads it; later ones find the entry and build on `wanted`. From
    // a port at 0, setting bit 0 and then bit 1 gives 3, not 2.
    const auto [entry, isNew] = ports_.try_emplace({card, field->port});
    Port& port = entry->second;
    if (isNew) {
      port.read = TtlGetPort(card, field->port);
      port.wanted = port.read.value_or(0);
    }
    if (channel.kind == OutputKind::kDigitalWord) {
      // The cast keeps the low 16 bits, so -1 is planned as 65535. A word replaces what earlier
      // channels planned for the port.
      port.wanted = static_cast<uint16_t>(value);
    } else {
      const bool isBit = channel.kind == OutputKind::kDigitalBit;
      port.wanted = field->bits.With(port.wanted, isBit ? value != 0 : value);
    }
  }

  // A port that could not be read is left alone: its other lines are not known.
  void Write() const {
    for (const auto& [place, port] : ports_) {
      if (port.read && port.wanted != *port.read) {
        TtlPutPort(place.first, place.second, port.wanted);
      }
    }
  }

 private:
  struct Port {
    std::optional<int32_t> read;
    int32_t wanted;
  };

  std::map<std::pair<int, int32_t>, Port> ports_;  // By card and port.
};

void WriteRelay(int card, int32_t relay, int32_t value) {
  if (relay < 0 || relay >= kRelayCount) return;
  // Only the lowest bit of the value counts, so 2 means off, whereas a digital bit takes any
  // nonzero value as on.
  TtlSetRelay(card, ~Bit(relay), WithBit(0, relay, TestBit(value, 0)));
}

// Digital kinds only enter the plan, while the others go to the card at once. Generator channels
// fall to the default, as FeedCardsOf serves them.
void WriteValue(int card, const OutputChannelRecord& channel, ValueSlot value, PortPlan& ports) {
  switch (channel.kind) {
    case OutputKind::kAnalog: AnalogOutWrite(card, channel.number, value.integer); break;
    case OutputKind::kDigitalBit:
    case OutputKind::kDigitalByte:
    case OutputKind::kDigitalWord: ports.Change(card, channel, value.integer); break;
    case OutputKind::kPwm: WritePwm(card, channel.number, value.real); break;
    case OutputKind::kRelay: WriteRelay(card, channel.number, value.integer); break;
    case OutputKind::kFrequencyChange:
      ChangePwmFrequency(card, channel.number, value.single);
      break;
    default: break;
  }
}

// Feeds a card once, however many generator channels the group has on it.
void FeedCardsOf(const OutputGroup& group) {
  for (int card = 0; card < kHostCardCount; ++card) {
    const auto playsHere = [&](const OutputChannelRecord& channel) {
      return channel.kind == OutputKind::kAnalogFunction && group.CardOf(channel) == card;
    };
    if (std::ranges::any_of(group.Channels(), playsHere)) FeedGenerators(group, card);
  }
}

}  // namespace

void TransferOutputValues(OutputGroup& group) {
  if (group.context == nullptr) return;
  ValueSlot& slot = group.context->value;

  PortPlan ports;
  for (const OutputChannelRecord& channel : group.Channels()) {
    const DriverMemoryBlock* device = MemoryOf(group.DeviceOf(channel));
    if (device == nullptr) continue;
    const bool isNew = HostFetchValue(group, channel);

    // The first channel of a generator group stands for all of them.
    if (channel.kind == OutputKind::kAnalogFunction) {
      // Position 1 feeds the whole group. A generator channel at a later position ends the loop,
      // and the planned ports are still written below.
      if (group.PositionOf(channel) != 1) break;
      FeedCardsOf(group);
    }
    // This changes the context's own slot, even when the value is not new. With limits 0 and 4095,
    // 5000 becomes 4095.
    if (channel.kind == OutputKind::kAnalog) slot.integer = device->LimitDaCode(slot.integer);
    if (isNew) WriteValue(device->card, channel, slot, ports);
  }
  ports.Write();
}

}  // namespace kx9::driver
