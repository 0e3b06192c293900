// The outputs of a group at the end of a measurement.

#include "common/converter_codes.h"
#include "kx9series/card/card_table.h"
#include "kx9series/card/functions/analog_output.h"
#include "kx9series/card/functions/pwm.h"
#include "kx9series/card/functions/ttl.h"
#include "kx9series/gpi/card_check.h"
#include "kx9series/gpi/driver_card.h"
#include "kx9series/gpi/output/commands.h"
#include "kx9series/settings/tables.h"

namespace kx9::driver {
namespace {

void PutToRest(int card, const OutputChannelRecord& channel) {
  const bool tervano = CardSettings(card).IsTervanoInterface();
  switch (channel.kind) {
    case OutputKind::kAnalog:
    case OutputKind::kAnalogFunction: AnalogOutWrite(card, channel.number, VoltsToCode20(0)); break;
    case OutputKind::kDigitalBit:
    case OutputKind::kDigitalByte:
    case OutputKind::kDigitalWord:
      TtlPutPort(card, 0, 0);
      if (tervano) TtlPutPort(card, 1, 0);
      break;
    case OutputKind::kPwm:
      if (tervano) {
        PwmChannelValueSet(card, channel.number, 0);
      } else {
        PwmOutputOff(card);
      }
      break;
    default: break;
  }
}

}  // namespace

void ResetOutputChannels(OutputGroup& group) {
  for (const OutputChannelRecord& channel : group.Channels()) {
    const std::optional<int> card = group.CardOf(channel);
    if (!card) continue;
    ReportUnlessOpen(*card);

    DriverCard& state = DriverCardOf(*card);
    if (channel.kind == OutputKind::kPwm) {
      state.pwmOutputs[channel.number].lastFrequency.reset();
    } else if (channel.kind == OutputKind::kAnalogFunction) {
      DaStop(*card);
      state.generators.clear();
    }
    if (CardConfigTable(*card).AusgHalt == OutputsAtEnd::kSwitchOff) PutToRest(*card, channel);
  }
}

}  // namespace kx9::driver
