#include "kx9series/card/startup/flash_info.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "common/flash/flash_image.h"
#include "kx9series/card/card_table.h"
#include "kx9series/card/protocol.h"

namespace kx9::driver {
namespace {

constexpr size_t kLongestFlashBlock = 65'537;
constexpr uint32_t kLargestSmallMemory = 0x10000;

bool HasImplicit32BitCounters(const TCardSettings& settings) {
  return settings.IsNewerBoard() &&
         (settings.model > kLastNarrowCounterModel || settings.Traits().wideCounters);
}

void UpdateModelFlags(TCardSettings& settings, const CardInfoRecord& info) {
  if (info.HasExtension(kDualConverterExtension)) settings.dualConverter = true;
  settings.restricted = settings.Traits().restricted;
  if (settings.Traits().largeBuffers) settings.largeBuffers = true;
  if (info.dsp.memorySize <= kLargestSmallMemory) settings.largeBuffers = false;
  settings.counters32Bit = info.HasExtension(kCounters32BitExtension);
  settings.converter16Bit = info.analogInputs.width != kWidth12Bit;
}

std::optional<CardInfoRecord> ReadRecord(int card) {
  std::vector<DspWord> words(kFlashInfoLength);
  if (!FlashBlockRead(card, kFlashInfoAddress, words)) return std::nullopt;

  CardInfoRecord info =
      DecodeFlashInfo(CompactFlashImage(std::span(words).first<kFlashInfoLength>()));
  CorrectModelName(info);
  if (HasImplicit32BitCounters(CardSettings(card))) info.SetExtension(kCounters32BitExtension);
  return info;
}

}  // namespace

bool FlashBlockRead(int card, DspWord address, std::span<DspWord> words) {
  TDSP56301_PCIAdapter* adapter = AdapterOf(card);
  if (words.empty() || adapter == nullptr) return false;
  words = words.first(std::min(words.size(), kLongestFlashBlock));

  std::vector<DspWord>& cache = adapter->FlashReadCache();
  if (cache.empty()) {
    if (ExecuteCommand(*adapter, command::kReadFlash, Words(address, words.size()), words) !=
        Status::kOk) {
      return false;
    }
    for (const DspWord word : words) cache.push_back(word & 0xFF);
  }
  std::ranges::fill(words, 0);
  std::copy_n(cache.begin(), std::min(cache.size(), words.size()), words.begin());
  return true;
}

CardInfoRecord FlashInfoRead(int card) {
  const std::optional<CardInfoRecord> read = ReadRecord(card);
  if (read) UpdateModelFlags(CardSettings(card), *read);
  const CardInfoRecord info = read.value_or(CardInfoRecord{UninstalledCardInfo()});
  if (IsCardNumber(card)) CardInfo(card) = info;
  return info;
}

}  // namespace kx9::driver
