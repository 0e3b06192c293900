// What the exports and the blocks know about each of the four cards.
#pragma once

#include <array>

#include "blockpackage/card/card_dll_records.h"
#include "blockpackage/card/scale_table.h"
#include "common/block_records/input_signal.h"

namespace kx9::blocks {

// What the blocks of one run ask of the card.
struct RunDemands {
  bool inUse = false;
  bool externalStart = false;
  bool externalClock = false;
  SignalEdge startEdge = SignalEdge::kRising;
  bool inputIsExternal = false;
  bool outputIsUsed = false;

  // A block that runs on the internal clock has no say in the edge.
  void AskForClock(ClockMode mode, SignalEdge edge);
};

// The triggers that start, or those that stop, the measurement: at most one for each channel.
struct TriggerTable {
  std::array<OnlineId, kInputSignalChannels> ids{};
  int count = 0;
};

struct CardRunState {
  // From `InitCard`.
  CardInfoHead info{};
  bool isBusMaster = false;
  bool isClassicModel = false;

  // The channel lists still hold what the last run has left in them.
  bool awaitsFirstSetup = true;
  RunDemands run;

  // From the set-up of the analog inputs.
  ChannelScaleTable scales;
  bool discardsFirstScan = false;
  int fftChannelCount = 0;
  TriggerTable startTriggers;
  TriggerTable stopTriggers;
};

CardRunState& CardState(int card);

// Gives the card its kernel if it has none, and reads its information anew. A card that does not
// open keeps the information that it had.
void InitCard(int card);

}  // namespace kx9::blocks
