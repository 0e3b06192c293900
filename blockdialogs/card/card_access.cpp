#include "blockdialogs/card/card_access.h"

#include <algorithm>

#include "common/guard.h"
#include "common/win32/message_box.h"

namespace kx9::dialogs {
namespace {

constexpr int32_t kLow24BitsFormat = 2;

constexpr char kDriverNotLoaded[] =
    "Fehler: Systemtreiber konnte nicht geladen werden\r\n"
    "Entweder ist keine Karte vorhanden, das Gerät wurde aktiviert\r\n"
    "oder der Systemtreiber konnte nicht gestartet werden\r\n"
    "\r\n"
    "Beachten Sie, daß diese WDM-Version erst ab Windows 98 SE, Windows ME,\r\n"
    "Windows 2000, Windows XP oder späteren Versionen lauffähig ist";

}  // namespace

CardAccess::~CardAccess() {
  Guarded([this] {
    while (ReleaseHighestCard()) continue;
  });
}

bool CardAccess::AcquireCard(int card) {
  if (!IsBlockCard(card) || !(IsOpen(card) || OpenCard(card))) return false;
  ++cards_[card].references;
  return true;
}

void CardAccess::ReleaseCard(int card) {
  if (IsOpen(card) && --cards_[card].references == 0) CloseCard(card);
}

bool CardAccess::ReleaseHighestCard() {
  for (int card = kBlockCardCount - 1; card >= 0; --card) {
    if (!IsOpen(card)) continue;
    CloseCard(card);
    return true;
  }
  return false;
}

int CardAccess::OpenCardCount() const {
  return std::ranges::count_if(cards_, [](const Entry& entry) { return entry.window != 0; });
}

HostPort CardAccess::SelectCard(int card) const {
  const HostPort port(IsOpen(card) ? cards_[card].window : 0);
  return port.IsCardLocked() ? HostPort() : port;
}

bool CardAccess::OpenCard(int card) {
  if (!driver_.EnsureDriverOpen()) {
    ShowError(kDriverNotLoaded);
    return false;
  }
  if (card >= driver_.DeviceCount()) return false;
  cards_[card].window = driver_.MapRegisters(card);
  if (!IsOpen(card)) return false;
  const HostPort port(cards_[card].window);
  port.SetTransmitFormat(kLow24BitsFormat);
  port.SetReceiveFormat(kLow24BitsFormat);
  return true;
}

void CardAccess::CloseCard(int card) {
  driver_.UnmapRegisters(card, cards_[card].window);
  cards_[card] = {};
  if (OpenCardCount() == 0) driver_.CloseDriver();
}

}  // namespace kx9::dialogs
