// The start and stop triggers on the analog inputs of one group.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "kx9series/card/functions/triggers.h"
#include "kx9series/gpi/input/input_channel.h"

namespace kx9::driver {

class GroupTriggers {
 public:
  // Creates the channel's triggers and answers the handle of the first; nothing when it has none.
  std::optional<OnlineHandle> Create(const InputChannel& channel);

  // Tells the channel's card which of its triggers rule the measurement.
  void LoadChain(const InputChannel& channel) const;

 private:
  // How the two triggers of a channel arm each other.
  struct Links {
    TriggerLink start = TriggerLink::kNone;
    OnlineHandle startTarget = 0;
    TriggerLink stop = TriggerLink::kNone;
    OnlineHandle stopTarget = 0;
  };

  struct Chain {
    std::vector<OnlineHandle> startTriggerHandles;
    std::vector<OnlineHandle> stopTriggerHandles;
  };

  void ChooseLinks(const TTriggerEntry& entry);

  // What a channel does not set in these two stays as the one before left it.
  Links links_;
  TriggerHandles handles_;
  std::array<Chain, kHostCardCount> chains_;
};

// Makes outputs of the TTL lines that the channel's triggers switch, at their levels for the start.
void PresetTriggerLines(const InputChannel& channel);

}  // namespace kx9::driver
