#include "kx9series/card/startup/boot.h"

#include <windows.h>

#include <algorithm>
#include <array>

#include "kx9series/card/card_table.h"
#include "kx9series/card/poll.h"
#include "kx9series/card/startup/firmware/firmware.h"
#include "kx9series/card/startup/flash_info.h"
#include "kx9series/card/startup/model_configuration.h"

namespace kx9::driver {
namespace {

constexpr DspWord kBootLoadAddress = 0x100;
constexpr int32_t kBootstrapFormat = 0b10;
constexpr DWORD kFormatPauseMs = 100;
constexpr DWORD kRecoveryPauseMs = 500;

constexpr auto BuildDspHelperProgram() {
  std::array<DspWord, 2 + std::size(kBootProgramWords)> words{std::size(kBootProgramWords),
                                                              kBootLoadAddress};
  std::ranges::copy(kBootProgramWords, words.begin() + 2);
  return words;
}

constexpr auto kBootProgram = BuildDspHelperProgram();

constexpr int32_t WithBootstrapFormats(int32_t control) {
  return hi32::kReceiveFormat.With(hi32::kTransmitFormat.With(control, kBootstrapFormat),
                                   kBootstrapFormat);
}

// A DSP that is still coming out of its reset forgets what is written, so we insist.
bool SetBootstrapFormats(TDSP56301_PCIAdapter& adapter) {
  constexpr int32_t kWanted = WithBootstrapFormats(0);
  int32_t control = 0;
  if (adapter.ReadHostRegister(hi32::kControl, control) != Status::kOk) return false;
  control = WithBootstrapFormats(control);
  return PollUntil(kWaitLimitMs, [&] {
    adapter.WriteHostRegister(hi32::kControl, control);
    Sleep(kFormatPauseMs);
    int32_t found = 0;
    adapter.ReadHostRegister(hi32::kControl, found);
    return (found & kWanted) == kWanted;
  });
}

bool SendBootWord(TDSP56301_PCIAdapter& adapter, DspWord word) {
  Status status = adapter.WriteDspWord(word);
  if (status == Status::kTimeout) status = adapter.WriteDspWord(word);
  return status == Status::kOk;
}

// Half a boot program must not stay in the DSP.
void ReturnToBootstrap(TDSP56301_PCIAdapter& adapter) {
  Sleep(kRecoveryPauseMs);
  SetBootstrapFormats(adapter);
  adapter.HostReset();
  Sleep(kRecoveryPauseMs);
}

}  // namespace

bool DspBoot(int card, std::span<const DspWord> words) {
  TDSP56301_PCIAdapter* adapter = AdapterOf(card);
  if (adapter == nullptr || adapter->HostReset() != Status::kOk || !SetBootstrapFormats(*adapter) ||
      adapter->HostReset() != Status::kOk) {
    return false;
  }
  // Whoever held the lock has lost the card with the reset.
  adapter->UnlockAdapter();
  const AdapterLock lock(*adapter);
  if (!lock) return false;

  for (const DspWord word : words) {
    if (!SendBootWord(*adapter, word)) {
      ReturnToBootstrap(*adapter);
      return false;
    }
  }
  return true;
}

bool BootProgramLoad(int card) {
  TDSP56301_PCIAdapter* adapter = AdapterOf(card);
  // A card in the middle of somebody's command is not reset.
  if (adapter == nullptr || !AdapterLock(*adapter)) return false;
  return DspBoot(card, kBootProgram);
}

bool CardPrepare(int card) {
  const bool prepared = BootProgramLoad(card) && BusConfigSet(card) == Status::kOk;
  FlashInfoRead(card);
  return prepared;
}

}  // namespace kx9::driver
