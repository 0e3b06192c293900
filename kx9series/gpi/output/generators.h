// Analog outputs that play a waveform or a channel of a DAT file from the card's output stream.
#pragma once

#include <array>
#include <vector>

#include "kx9series/gpi/driver_card.h"
#include "kx9series/gpi/output/output_channel.h"

namespace kx9::driver {

// Collects the generator channels of a group while it is set up.
class GeneratorPlan {
 public:
  // Makes the channel's signal and adds the channel to its card's stream.
  void Add(const OutputChannel& channel);

  // Sets each card's output rate, and merges its signals into the frame that finalising sends.
  void PrepareStreams();

 private:
  struct CardPlan {
    std::vector<Generator> generators;
    std::vector<int32_t> periods;
    int32_t mostValues = 0;
  };

  static void PrepareStream(int card, CardPlan& plan);

  std::array<CardPlan, kHostCardCount> cards_;
};

// Sends a card the next frame of its DAT files when it has room. Waveforms need no feeding, since
// the card repeats them by itself.
void FeedGenerators(const OutputGroup& group, int card);

}  // namespace kx9::driver
