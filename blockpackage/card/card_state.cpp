#include "blockpackage/card/card_state.h"

#include "blockpackage/card/card_dll.h"
#include "blockpackage/card/card_models.h"
#include "common/bits.h"
#include "common/device/extension_modules.h"
#include "common/device/parameter_numbers.h"
#include "common/win32/modules.h"

namespace kx9::blocks {
namespace {

constexpr BitField kModuleCounters{.shift = 12, .width = 2};

std::array<CardRunState, kBlockCardCount> cardStates;

// The flash describes the bare card. The counts are bytes, and wrap around as such.
void AddTervanoModules(int card, CardInfoHead& info) {
  switch (AnalogModuleOf(CardDll().Read_SW_Register(card, parameter::kAnalogExtension))) {
    case AnalogModule::kChannels32: info.analogInputs.count += kSmallModuleInputs; break;
    case AnalogModule::kChannels128: info.analogInputs.count += kLargeModuleInputs; break;
    default: break;
  }

  const int32_t extension = CardDll().Read_SW_Register(card, parameter::kDigitalExtension);
  switch (DigitalModuleOf(extension)) {
    case DigitalModule::kDac16Bit:
    case DigitalModule::kCurrent: info.analogOutputs.count += kModuleOutputs; break;
    case DigitalModule::kCounters:
      info.highSpeedCounters.count += kModuleCounters.Of(extension);
      break;
    default: break;
  }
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
