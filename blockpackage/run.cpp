/*
 * Carries the blocks through a run: BeginRun resets the state of the cards, PrepareBlock sets up
 * one block after another, StartCards configures the cards in use, and SimulateStep then passes
 * data through a block. Blocks on the same card share its run state, so their demands add up
 * before the card is started.
 */
#include "blockpackage/run.h"

#include "blockpackage/block_registry.h"
#include "blockpackage/card/card_dll.h"
#include "blockpackage/card/card_state.h"
#include "common/win32/global_memory.h"

namespace kx9::blocks {
namespace {

// Runs for the first block of a card only, since it clears the flag that PrepareBlock tests. Later
// blocks add to the same lists.
void ClearChannelLists(int card) {
  CardRunState& state = CardState(card);
  CardDll().SwitchCard(card);
  if (!state.info.IsPeripheryModule()) {
    CardDll().AD_ClearChannelList(card);
    CardDll().DA_ClearChannelList(card);
    CardDll().CT_ClearChannelList(card);
  }
  state.scales = {};
  state.awaitsFirstSetup = false;
}

// The mode selects which of the two flags is set. A card that needs both an external start and an
// external clock gets two calls.
void AwaitExternalSignal(int card, ClockMode mode) {
  const CardRunState& state = CardState(card);
  CardDll().SetTriggerflanke(card, state.run.startEdge, state.info.IsTervano());
  CardDll().Start_Extern(card, mode == ClockMode::kExternalStart, mode == ClockMode::kExternalClock,
                         state.run.inputIsExternal, state.run.outputIsUsed, 0);
}

void StartCard(int card) {
  const CardRunState& state = CardState(card);
  CardDll().SwitchCard(card);
  // Stands before the test of the marker, so it is done even when the card is already configured.
  if (state.run.externalStart) AwaitExternalSignal(card, ClockMode::kExternalStart);
  if (state.run.externalClock) AwaitExternalSignal(card, ClockMode::kExternalClock);

  // KX9DLL keeps the marker, so every package that uses the card sees it.
  if (CardDll().GetMerkerFlag(card) != 0) return;
  if (!state.info.IsPeripheryModule()) {
    if (state.isBusMaster) CardDll().AD_EnableBusmaster(card);
    CardDll().ConfigMeasure(card);
  }
  // Set last, once the card is configured. PrepareBlock clears it, so the next run configures the
  // card again.
  CardDll().SetMerkerFlag(card);
}

}  // namespace

void BeginRun() {
  for (int card = 0; card < kBlockCardCount; ++card) {
    CardState(card).run = {};
    CardState(card).awaitsFirstSetup = true;
  }
}

bool PrepareBlock(CBlock& block) {
  if (!IsCardDllBound()) return false;

  const int card = block.GetCard();
  CardState(card).run.inUse = true;
  CardDll().CreateSimpleHandle(card);
  CardDll().ClearMerkerFlag(card);
  // Has to precede Setup, which adds the block's channels to the lists that are cleared here.
  if (CardState(card).awaitsFirstSetup) ClearChannelLists(card);
  block.Setup();
  return !IsOverused(card);
}

void StartCards() {
  for (int card = 0; card < kBlockCardCount; ++card) {
    if (CardState(card).run.inUse) StartCard(card);
  }
}

StepResult SimulateStep(HWND blockWindow, CBlock* block, HGLOBAL connectorBlock) {
  if (blockWindow == nullptr) return StepResult::kDone;

  const LockedGlobalBlock locked(connectorBlock);
  ConnectorBlock* connectors = locked.As<ConnectorBlock>();
  if (connectors == nullptr) return StepResult::kFailed;
  // Missing input is no error: the block simply waits for a later step. Links are checked only
  // once the inputs are ready, and a missing block counts as a failure only after that.
  if (!InputsReady(*connectors)) return StepResult::kDone;
  if (!ConnectorsLinked(blockWindow, *connectors)) return StepResult::kConnectorNotLinked;
  if (block == nullptr) return StepResult::kFailed;

  block->Step(*connectors);
  return StepResult::kDone;
}

}  // namespace kx9::blocks
