// The entry points of the simulated KX9DLL for a card as a whole.
#include "sim/kx9dll/dll/call.h"

namespace kx9::sim {

struct [[gnu::packed]] FlashAnswer {
  CardInfoHead head;
  uint8_t tail[4728];
};
static_assert(sizeof(FlashAnswer) == 8354);

extern "C" {

int __stdcall KX9_CreateSimpleHandle(int number) {
  LibraryCard& card = Enter<Needs::kNothing>(__func__, number);
  if (card.isPresent) ++card.openHandles;
  return card.isPresent;
}

// Closing a card that is not open does no harm.
void __stdcall KX9_CloseSimpleHandle(int number) {
  LibraryCard& card = Enter<Needs::kNothing>(__func__, number);
  if (card.openHandles > 0) --card.openHandles;
}

void __stdcall KX9_CloseHandle() { Log(__func__); }

void __stdcall KX9_SwitchCard(int card) {
  Enter<Needs::kNothing>(__func__, card);
  State().selectedCard = card;
}

int __stdcall KX9_GetLoadedFlag(int card) {
  return Enter<Needs::kSelectedCard>(__func__, card).hasKernel;
}

void __stdcall KX9_LoadDSPBuffer(int card) {
  Enter<Needs::kSelectedCard>(__func__, card).isBooted = true;
}

void __stdcall KX9_DLL_PutGrafikZPCIFile(int number, const char* path) {
  LibraryCard& card = Enter<Needs::kSelectedCard>(__func__, number, path);
  card.hasKernel = Require(card.isBooted, "DSP not booted");
}

FlashAnswer __stdcall KX9_ReadNewFlash(int number) {
  const LibraryCard& card = Enter<Needs::kSelectedCard>(__func__, number);
  if (!Require(card.isBooted || card.hasKernel, "no program to read the flash")) return {};
  return {card.info};
}

int __stdcall IsDMAPossible(int card) { return Enter(__func__, card).canDma; }

int32_t __stdcall KX9_Read_SW_Register(int card, int number) {
  return Enter<Needs::kKernel>(__func__, card, number).registers[number];
}

void __stdcall KX9_Write_SW_Register(int card, int number, int32_t value) {
  Enter(__func__, card, number, Bits{value}).registers[number] = value;
}

void __stdcall KX9_SetLED(int card, int first, int second, int third) {
  Enter(__func__, card, first, second, third);
}

void __stdcall KX9_SetMerkerFlag(int card) { Enter<Needs::kNothing>(__func__, card).marker = true; }

void __stdcall KX9_ClearMerkerFlag(int card) {
  Enter<Needs::kNothing>(__func__, card).marker = false;
}

int __stdcall KX9_GetMerkerFlag(int card) { return Enter<Needs::kNothing>(__func__, card).marker; }

void __stdcall KX9_ConfigMeasure(int card) {
  Require(!Enter(__func__, card).onlineListIsOpen, "online list not terminated");
}

void __stdcall KX9_SetTriggerflanke(int card, int edge, int isTervano) {
  Enter(__func__, card, edge, isTervano);
}

void __stdcall KX9_Start_Extern(int card, int start, int clock, int input, int output, int last) {
  Enter(__func__, card, start, clock, input, output, last);
}

}  // extern "C"
}  // namespace kx9::sim
