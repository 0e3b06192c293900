/*
 * Owns the table of per-card state that the rest of the card layer reaches by card number.
 * `AdapterOf` is the gate for talking to a card, while `Card` also gives the state of closed ones.
 */
#include "kx9series/card/card_table.h"

#include <algorithm>

#include "common/device/device_settings.h"
#include "common/win32/trace.h"

namespace kx9::driver {
namespace {

constexpr size_t kClearedKinds = 8;
constexpr size_t kClearedChannels = 64;

}  // namespace

std::array<CardState, kCardCount> cardStates;

CardState& Card(int card) { return cardStates.at(card); }

void ClearLastValues(int card) {
  // The table has 9 rows of 65; the last row and channel 64 keep their values.
  for (auto& row : std::span(Card(card).lastValues).first(kClearedKinds)) {
    std::fill_n(row.begin(), kClearedChannels, kNoLastValue);
  }
}

TDSP56301_PCIAdapter* AdapterOf(int card) {
  if (!IsCardNumber(card)) return nullptr;
  TDSP56301_PCIAdapter* adapter = Card(card).adapter.get();
  return adapter != nullptr && adapter->IsHandleValid() ? adapter : nullptr;
}

Status InitCardSettings(int card) {
  if (!IsCardNumber(card)) return Status::kNotOpen;
  CardSettings(card) = {};
  return Status::kOk;
}

void CloseAllCards() {
  for (CardState& card : cardStates) card.adapter.reset();
}

void DoneDriverProcess() {
  for (CardState& card : cardStates) {
    // Must come before the reset below, which destroys the adapter.
    if (card.adapter) card.adapter->Abandon();
  }
  CloseAllCards();
}

int GetCardNumberForMap(int card) {
  TraceLine("GetCardNumberForMap");
  return FindCardPosition(card).value_or(0);
}

}  // namespace kx9::driver
