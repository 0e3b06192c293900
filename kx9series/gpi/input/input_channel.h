// One channel of an input group, with everything that its set-up looks up about it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "kx9series/card/card_table.h"
#include "kx9series/card/functions/online_handle.h"
#include "kx9series/gpi/driver_card.h"
#include "kx9series/host/errors.h"
#include "kx9series/host/groups.h"
#include "kx9series/host/services.h"
#include "kx9series/settings/measurement_settings.h"
#include "kx9series/settings/setup_values.h"
#include "kx9series/settings/tables.h"

namespace kx9::driver {

struct InputChannel {
  // Reports a record whose device is missing or bound to no card, and answers nothing for it.
  static std::optional<InputChannel> Of(const InputGroup& group, const InputChannelRecord& record);

  TInputTypeBlock& Block() const { return ChannelSettingsTable(card)[kind]; }
  TInputChannelConfig& Config() const { return Block().Channels[number]; }
  TInterruptMeasurementSettings& Measurement() const { return MeasurementSettingsTable(card); }
  DriverCard& State() const { return DriverCardOf(card); }
  uint32_t& KindCount() const { return State().inputKindCounts.at(static_cast<int>(kind) - 1); }

  bool IsOnTervanoInterface() const { return CardSettings(card).IsTervanoInterface(); }
  bool IsOnPeripheryModule() const { return CardSetup(card).peripheryModule; }

  // Reports an error whose text is the name that the user gave the channel.
  void ReportNamed(DriverError error) const;
  void SetScaling(const Scaling& scaling) const;

  // Both report what the card has refused. Without the channel, every later value would land in the
  // wrong one; without one of its online functions, the values would not be those asked for.
  void ExpectAccepted(bool accepted) const;
  OnlineHandle ExpectCreated(std::optional<OnlineHandle> function) const;

  HostGroup group;
  int32_t position;  // In the group, from 1.
  bool isLast;
  int card;
  InputKind kind;
  int32_t number;  // On the card, from 0.
};

// Visits the channels in order and stops as soon as an error is pending.
template <typename Visit>
void ForEachInputChannel(const InputGroup& group, Visit&& visit) {
  for (const InputChannelRecord& record : group.Channels()) {
    if (!NoErrorPending()) return;
    if (const auto channel = InputChannel::Of(group, record)) visit(*channel);
  }
}

}  // namespace kx9::driver
