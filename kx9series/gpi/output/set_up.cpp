// Setting up an output group, channel by channel.

#include "kx9series/card/card_table.h"
#include "kx9series/card/functions/ttl.h"
#include "kx9series/gpi/digital_ports.h"
#include "kx9series/gpi/driver_card.h"
#include "kx9series/gpi/interrupt/routines.h"
#include "kx9series/gpi/output/commands.h"
#include "kx9series/gpi/output/generators.h"
#include "kx9series/gpi/output/output_channel.h"
#include "kx9series/gpi/output/pwm_outputs.h"
#include "kx9series/settings/setup_values.h"
#include "kx9series/settings/tables.h"

namespace kx9::driver {
namespace {

// With two codes fewer than the converter has, +10 V is its highest code.
constexpr double kVoltsPerDaCode = 20.0 / 1'048'574;

void SetUpAnalog(const OutputChannel& channel) {
  const bool hasModule = channel.HasModule(DigitalModule::kDac16Bit);
  channel.CheckAmong(CardInfo(channel.card).analogOutputs.count + (hasModule ? kModuleOutputs : 0));
  channel.SetScaling({.factor = kVoltsPerDaCode});
}

void SetUpDigital(const OutputChannel& channel, OutputKind kind) {
  const int width = LineCount(kind);
  const int32_t ownLines = CardInfo(channel.card).ttlLines.count;
  const int32_t lines = ownLines + CardSetup(channel.card).ttlExtensionLines;
  if (!channel.CheckAmong((lines - 1) / width + 1)) return;
  if (kind == OutputKind::kDigitalWord && CardSettings(channel.card).IsTervanoInterface() &&
      channel.number >= ownLines / width) {
    channel.ReportNamed(DriverError::kChannelOutOfRange);
    return;
  }
  for (int line = 0; line < width; ++line) {
    TtlSetDirection(channel.card, channel.number * width + line, TtlDirection::kOutput);
  }
  channel.SetScaling();
}

void SetUpRelay(const OutputChannel& channel) {
  if (!channel.HasModule(DigitalModule::kRelays)) {
    ReportDriverError(DriverError::kOutputNotServed, "Relais", MessageFlag::kSet);
  }
  channel.SetScaling();
}

void SetUpChannel(const OutputGroup& group, OutputChannelRecord& record, GeneratorPlan& plan) {
  const std::optional<int> card = group.CardOf(record);
  if (!card || !IsCardOpen(*card)) ReportDriverError(DriverError::kCardNotOpen);
  record.kind = OutputKindOfHandle(record.typeName.View());
  if (!card || record.kind == OutputKind::kOnline) return;

  // The settings of a kind belong to its channels in group order, whatever their numbers.
  uint32_t& earlier = DriverCardOf(*card).outputKindCounts[OutputBlocks::IndexOf(record.kind)];
  const OutputChannel channel{
      .group = group,
      .position = group.PositionOf(record),
      .card = *card,
      .number = record.number,
      .settings = OutputSettingsTable(*card)[record.kind].Channels[static_cast<int>(earlier++)],
  };
  switch (record.kind) {
    case OutputKind::kAnalog: return SetUpAnalog(channel);
    case OutputKind::kDigitalBit:
    case OutputKind::kDigitalByte:
    case OutputKind::kDigitalWord: return SetUpDigital(channel, record.kind);
    case OutputKind::kPwm: return SetUpPwm(channel);
    case OutputKind::kAnalogFunction: return plan.Add(channel);
    case OutputKind::kRelay: return SetUpRelay(channel);
    case OutputKind::kFrequencyChange: return channel.SetScaling({.type = RawType::kSingle});
    case OutputKind::kOnline: return;
  }
}

}  // namespace

void InitOutputChannels(OutputGroup& group) {
  for (int card = 0; card < kHostCardCount; ++card) DriverCardOf(card).outputKindCounts = {};

  GeneratorPlan plan;
  for (OutputChannelRecord& record : group.Channels()) {
    if (!NoErrorPending()) break;
    SetUpChannel(group, record, plan);
  }
  plan.PrepareStreams();

  if (group.mode != GroupMode::kSingleValues) {
    group.interruptRoutine = reinterpret_cast<const void*>(&IntrOutputValueSet);
    group.mode = GroupMode::kInterrupt;
  }
}

}  // namespace kx9::driver
