#include "kx9series/card/startup/card_open.h"

#include <windows.h>

#include <memory>

#include "common/guard.h"
#include "kx9series/card/card_table.h"
#include "kx9series/card/startup/boot.h"
#include "kx9series/card/startup/flash_info.h"
#include "kx9series/card/startup/identification.h"
#include "kx9series/card/startup/program_load.h"

namespace kx9::driver {
namespace {

constexpr int kCountedCards = 4;

// A freshly loaded program needs this long before it takes commands.
constexpr DWORD kProgramStartMs = 500;

bool ColdStart(int card, TDSP56301_PCIAdapter& adapter) {
  if (!BootProgramLoad(card)) {
    adapter.HostReset();
    adapter.ClearKernelLoadedFlag();
    return false;
  }
  Sleep(kProgramStartMs);
  FlashInfoRead(card);
  if (!LoadCardKernel(card)) return false;
  Sleep(kProgramStartMs);
  return true;
}

void Identify(int card) {
  if (ExtensionIdentify(card) != Status::kOk) return;
  CardSettings(card).identified = true;
  // Some of the model flags follow from the model, which an earlier flash read could not know.
  FlashInfoRead(card);
}

bool StartCard(int card, TDSP56301_PCIAdapter& adapter) {
  CardSettings(card).windowAddress = adapter.Registers().window;
  // HS1 lives on the card, so a kernel that another process loaded counts too.
  if (adapter.IsKernelLoaded()) {
    FlashInfoRead(card);
  } else if (!ColdStart(card, adapter)) {
    return false;
  }
  Identify(card);
  return true;
}

}  // namespace

bool CardOpen(int card) {
  if (!IsCardNumber(card)) return false;
  std::unique_ptr<TDSP56301_PCIAdapter>& adapter = Card(card).adapter;
  if (!adapter) {
    adapter = std::make_unique<TDSP56301_PCIAdapter>();
    InitCardSettings(card);
  }
  if (adapter->Open(card) != Status::kOk) return false;
  if (adapter->OpenCount() > 1) return true;

  // However the start fails, a later opener must not find the card open and take it for started.
  if (Guarded(false, [&] { return StartCard(card, *adapter); })) return true;
  adapter->Close();
  return false;
}

void IdentifyIfUnknown(int card) {
  if (!CardSettings(card).identified) Identify(card);
}

int32_t CardClose(int card) {
  TDSP56301_PCIAdapter* adapter = AdapterOf(card);
  if (adapter == nullptr) return 0;
  adapter->Close();
  return adapter->OpenCount();
}

int OpenCardCount() {
  int count = 0;
  for (int card = 0; card < kCountedCards; ++card) count += IsCardOpen(card);
  return count;
}

bool CardLockTest(int card) {
  TDSP56301_PCIAdapter* adapter = AdapterOf(card);
  if (adapter == nullptr) return false;
  const AdapterLock lock(*adapter);
  if (!lock) return false;
  adapter->FlushReceiveFifo();
  return true;
}

}  // namespace kx9::driver
