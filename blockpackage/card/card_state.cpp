#include "blockpackage/card/card_state.h"

#include "blockpackage/card/card_dll.h"
#include "blockpackage/card/card_models.h"
#include "common/bits.h"
#include "common/win32/modules.h"

namespace kx9::blocks {
namespace {

// A TERVANO card reports its plug-in modules in two software registers.
constexpr int kInputModuleRegister = 9;
constexpr int kOutputModuleRegister = 10;
constexpr BitField kModuleKind{.shift = 0, .width = 3};
constexpr BitField kWideModuleKind{.shift = 0, .width = 4};
constexpr BitField kModuleCounters{.shift = 12, .width = 2};

std::array<CardRunState, kBlockCardCount> cardStates;

// The flash describes the bare card. The counts are bytes, and wrap around as such.
void AddTervanoModules(int card, CardInfoHead& info) {
  const int32_t inputModule = CardDll().Read_SW_Register(card, kInputModuleRegister);
  if (kModuleKind.Of(inputModule) == 2) info.analogInputs.count += 32;
  if (kWideModuleKind.Of(inputModule) == 8) info.analogInputs.count -= 128;

  const int32_t outputModule = CardDll().Read_SW_Register(card, kOutputModuleRegister);
  const int32_t kind = kModuleKind.Of(outputModule);
  if (kind == 1 || kind == 2) info.analogOutputs.count += 8;
  if (kind == 4) info.highSpeedCounters.count += kModuleCounters.Of(outputModule);
}

}  // namespace

void RunDemands::AskForClock(ClockMode mode, SignalEdge edge) {
  if (mode != ClockMode::kExternalStart && mode != ClockMode::kExternalClock) return;
  (mode == ClockMode::kExternalStart ? externalStart : externalClock) = true;
  startEdge = edge;
}

CardRunState& CardState(int card) { return cardStates.at(card); }

void InitCard(int card) {
  const CardFunctions& dll = CardDll();
  if (dll.CreateSimpleHandle(card) != 1) return;
  dll.SwitchCard(card);

  // The boot program can read the flash, which tells which kernel the card needs.
  CardRunState& state = CardState(card);
  const bool needsKernel = dll.GetLoadedFlag(card) == 0;
  if (needsKernel) dll.LoadDSPBuffer(card);
  state.info = dll.ReadNewFlash(card).head;
  if (needsKernel) {
    dll.DLL_PutGrafikZPCIFile(card, (ProgramDirGet() + KernelFileName(state.info)).c_str());
  }

  state.isBusMaster = dll.IsDMAPossible(card) == 1;
  dll.CloseSimpleHandle(card);
  state.isClassicModel = IsClassicCardModel(state.info);
  if (state.info.IsTervano()) AddTervanoModules(card, state.info);
}

}  // namespace kx9::blocks
