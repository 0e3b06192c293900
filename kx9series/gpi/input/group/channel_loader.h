// Loads the channels of one group onto their cards: into a card's scan, or into its realtime
// readout.
#pragma once

#include <array>
#include <cstdint>

#include "kx9series/card/functions/measure_groups.h"
#include "kx9series/gpi/input/group/mode_rules.h"
#include "kx9series/gpi/input/input_channel.h"
#include "kx9series/gpi/input/online/online_chain.h"

namespace kx9::driver {

// What a group has put on one card.
struct CardContent {
  bool analog = false;
  bool digital = false;
  int32_t blockScans = INT32_MAX;
};

struct GroupLoad {
  // The analog inputs on each converter, all cards taken together.
  int32_t converterA = 0;
  int32_t converterB = 0;
  std::array<CardContent, kHostCardCount> cards;
};

class ChannelLoader {
 public:
  ChannelLoader(const ModeRules& rules, int32_t channelCount);

  // Throws `GroupSetupAbandoned` when the channel's online processing ends the set-up.
  void Load(const InputChannel& channel);

  const GroupLoad& Loaded() const { return load_; }

 private:
  // Each answers the descriptor that it made for the channel.
  GroupDescriptor LoadAnalog(const InputChannel& channel);
  GroupDescriptor LoadDigital(const InputChannel& channel);
  GroupDescriptor LoadCounter(const InputChannel& channel);
  GroupDescriptor LoadRealtimeCounter(const InputChannel& channel);

  void AdjustAmplifier(const InputChannel& channel) const;
  void AddToConverter(const InputChannel& channel, GroupDescriptor descriptor,
                      const ConverterRoute& route, int32_t oversampling);
  void AddPortOrCounter(const InputChannel& channel, const GroupDescriptor& descriptor,
                        bool takesInputRange) const;

  TInputChannelConfig& UnroutedEntry(const InputChannel& channel) const;
  int32_t RoundedBlockSize(int32_t cardBuffer) const;
  int32_t PortBlockSize(int32_t cardBuffer) const;

  const ModeRules& rules_;
  int32_t channelCount_;
  GroupLoad load_;
  OnlineChain onlineChain_;
};

}  // namespace kx9::driver
