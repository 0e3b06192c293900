// Everything that the card layer keeps for each card.
#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "common/flash/card_info_record.h"
#include "kx9series/card/adapter.h"
#include "kx9series/card/card_settings.h"
#include "kx9series/card/functions/function_state.h"
#include "kx9series/card/status.h"

namespace kx9::driver {

inline constexpr int kCardCount = 16;

// The values last measured, by channel kind and channel number.
using LastValueTable = std::array<std::array<uint32_t, 65>, 9>;
inline constexpr uint32_t kNoLastValue = 0xAA55AA55;

struct CardState {
  TCardSettings settings;
  CardInfoRecord info{};  // As `FlashInfoRead` last found it.
  LastValueTable lastValues{};
  FunctionState functions;
  // Commands that `ExecuteCommand` did not get through or that the DSP did not confirm. A caller
  // can tell from it whether a function failed on the card or just had nothing to send.
  uint32_t failedCommands = 0;
  std::unique_ptr<TDSP56301_PCIAdapter> adapter;  // From the first `CardOpen` to `CloseAllCards`.
};

// Only for the interrupt-time routines, which may not call the functions below.
extern std::array<CardState, kCardCount> cardStates;

constexpr bool IsCardNumber(int card) { return card >= 0 && card < kCardCount; }

// These throw `std::out_of_range` for a number that is no card's.
CardState& Card(int card);
inline TCardSettings& CardSettings(int card) { return Card(card).settings; }
inline CardInfoRecord& CardInfo(int card) { return Card(card).info; }
void ClearLastValues(int card);

// The adapter of an open card; null for every other number.
TDSP56301_PCIAdapter* AdapterOf(int card);
inline bool IsCardOpen(int card) { return AdapterOf(card) != nullptr; }

// `kNotOpen` for a number that is no card's.
Status InitCardSettings(int card);

// Closes every card, however often it was opened, and destroys its adapter.
void CloseAllCards();

// The same under the loader's lock, where it may neither wait for a card nor free a library.
void DoneDriverProcess();

// The position at which the registry lists the card; 0 when the registry cannot be opened.
int GetCardNumberForMap(int card);

}  // namespace kx9::driver
