#include "kx9series/card/startup/identification.h"

#include <algorithm>
#include <array>
#include <utility>

#include "common/short_string.h"
#include "common/text.h"
#include "kx9series/card/card_table.h"
#include "kx9series/card/functions/dsp_parameters.h"
#include "kx9series/card/protocol.h"

namespace kx9::driver {
namespace {

// The fields of the identification word, and of the first revision word of a newer board.
constexpr BitField kModel{.shift = 0, .width = 7};
constexpr BitField kBoardType{.shift = 8, .width = 8};

constexpr BitField kLowByte{.shift = 0, .width = 8};
constexpr BitField kMiddleByte{.shift = 8, .width = 8};
constexpr BitField kHighByte{.shift = 16, .width = 8};

constexpr int32_t kNewerBoardConverterClock = 50'000'000;
constexpr size_t kLongestVersionAnswer = 51;

bool ReadIdentification(TDSP56301_PCIAdapter& adapter, TCardSettings& settings) {
  const auto read = [&adapter](int32_t number, DspWord& value) {
    return ReadDspParameter(adapter, number, value) == Status::kOk;
  };
  DspWord word = 0;
  if (!read(parameter::kIdentification, word)) return false;
  settings.model = kModel.Of(word);
  settings.boardType = kBoardType.Of(word);

  if (!read(parameter::kAnalogExtension, settings.analogExtension) ||
      !read(parameter::kDigitalExtension, settings.digitalExtension) ||
      !read(parameter::kFirmwareRevision, word)) {
    return false;
  }
  settings.firmwareRevision = FirmwareRevisionOf(word);
  return true;
}

void DeriveInterfaceAndClocks(TCardSettings& settings) {
  settings.interfaceKind = settings.Traits().interfaceKind;
  if (settings.interfaceKind == InterfaceKind::kFenn) {
    settings.counterClock =
        settings.firmwareRevision >= kFastCounterFirmware ? kFastCounterClock : kSlowCounterClock;
  } else if (settings.IsTervanoInterface()) {
    settings.counterClock = kSlowCounterClock;
  }
  if (settings.counters32Bit || settings.IsNewerBoard()) settings.counterClock = kFastCounterClock;
  if (settings.IsNewerBoard()) settings.converterClock = kNewerBoardConverterClock;
}

// Kernels answer a stand-in when the card has no revision. One real revision begins like a
// stand-in.
bool IsNoRevision(const CardRevision& revision) {
  constexpr DspWord kStandIns[] = {0x01131A, 0x07071A, 0x12051A};
  constexpr std::pair<DspWord, DspWord> kRealRevision{0x12051A, 0x150600};
  return std::ranges::count(kStandIns, revision.firstWord) > 0 &&
         std::pair(revision.firstWord, revision.secondWord) != kRealRevision;
}

}  // namespace

Status ExtensionIdentify(int card) {
  TDSP56301_PCIAdapter* adapter = AdapterOf(card);
  if (adapter == nullptr) return Status::kNotOpen;
  TCardSettings& settings = CardSettings(card);
  if (!ReadIdentification(*adapter, settings)) return Status::kNotOpen;

  adapter->Trace(" analog extension: " + Hex(settings.analogExtension & kDspWordMask, 6));
  adapter->Trace(" digital extension: " + Hex(settings.digitalExtension & kDspWordMask, 6));
  DeriveInterfaceAndClocks(settings);
  return Status::kOk;
}

std::optional<CardRevision> ReadCardRevision(TDSP56301_PCIAdapter& adapter) {
  std::array<DspWord, 2> words{};
  if (!adapter.IsKernelLoaded() ||
      ExecuteCommand(adapter, command::kCardRevision, {}, words) != Status::kOk) {
    return std::nullopt;
  }
  CardRevision revision{.firstWord = words[0] & kDspWordMask,
                        .secondWord = words[1] & kDspWordMask};
  if (IsNoRevision(revision)) {
    revision.firstWord = 0;
  } else if (kBoardType.Of(revision.firstWord) == kNewerBoardType) {
    revision.kernelRevision = kNewerKernelRevision;
    TCardSettings& settings = CardSettings(adapter.CardNumber());
    if (settings.model == 0) settings.model = kModel.Of(revision.firstWord);
    if (settings.boardType == 0) settings.boardType = kNewerBoardType;
  }
  adapter.Trace(Concat(" revision ", Hex(revision.firstWord, 8), "-", Hex(revision.secondWord, 8),
                       "-", Hex(revision.kernelRevision, 8)));
  return revision;
}

std::optional<std::string> ReadKernelVersionWords(int card) {
  TDSP56301_PCIAdapter* adapter = AdapterOf(card);
  if (adapter == nullptr) return std::nullopt;
  std::array<DspWord, kLongestVersionAnswer> words{};
  const CountedAnswer answer = ExecuteCommandVariable(*adapter, command::kKernelVersion, {}, words);
  if (answer.status != Status::kOk) return std::nullopt;

  // The text, three characters to a word, takes up the first quarter of the answer.
  std::string text;
  for (const DspWord word : std::span(words).first(answer.count / 4 + 1)) {
    for (const BitField byte : {kHighByte, kMiddleByte, kLowByte}) {
      text += static_cast<char>(byte.Of(word));
    }
  }
  return std::string(FieldText(text));
}

std::string GetKernelVersionText(int card) { return ReadKernelVersionWords(card).value_or("----"); }

}  // namespace kx9::driver
