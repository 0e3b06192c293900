#include "blockpackage/card/card_dll.h"

#include "common/win32/modules.h"
#include "common/win32/trace.h"

namespace kx9::blocks {
namespace {

// The blocks that a host leaves behind are deleted with the library's variables and still call the
// entry points, so these have to outlive every other variable.
[[gnu::init_priority(102)]] CardFunctions cardFunctions;

constexpr char kCardDllFile[] = "AddInfo\\KX9DLL.DLL";

// Names every file of an installation, for whoever has to mend it.
void TraceLoadFailure() {
  TraceLine("LoadLibrary failed\n");
  for (const char* file : {kKernelFile, kTervanoKernelFile, "KX9FLASH_USB.PCI", kCardDllFile}) {
    TraceLine(ProgramDirGet() + file + "\n");
  }
}

}  // namespace

void* CardFunctions::Find(const char* name) {
  void* address = library_.Find<void>(name);
  if (address == nullptr) isComplete_ = false;
  return address;
}

void BindCardDll() {
  Library library(ProgramDirGet() + kCardDllFile);
  if (!library) return TraceLoadFailure();

  CardFunctions functions(std::move(library));
  if (!functions.IsComplete()) return TraceLine("GetProcAddress failed\n");
  cardFunctions = std::move(functions);
}

void UnbindCardDll() { cardFunctions = {}; }

bool IsCardDllBound() { return cardFunctions.IsComplete(); }

const CardFunctions& CardDll() { return cardFunctions; }

void CloseAllCards() {
  // The call names no card; each one closes another.
  for (int card = 0; card < kBlockCardCount; ++card) CardDll().CloseHandle();
}

OpenCard::OpenCard(int card) : card_(card) {
  CardDll().CreateSimpleHandle(card);
  CardDll().SwitchCard(card);
}

void SwitchLeds(int card, bool on) { CardDll().SetLED(card, on, on, on); }

}  // namespace kx9::blocks
