// The cards that the dialogs have open.
#pragma once

#include <array>
#include <cstdint>

#include "blockdialogs/card/driver.h"
#include "blockdialogs/card/host_port.h"
#include "common/block_records/signal_definition.h"

namespace kx9::dialogs {

// The devices open without sharing, so this lives only as long as there is something to read.
// What is still open at its end is closed.
class CardAccess {
 public:
  CardAccess() = default;
  ~CardAccess();
  CardAccess(const CardAccess&) = delete;
  CardAccess& operator=(const CardAccess&) = delete;

  // Opens the card, or counts one more reference to it. The user is told of every failure, unless
  // there just is no such card.
  bool AcquireCard(int card);
  // The last reference closes the card, and the last card the driver.
  void ReleaseCard(int card);
  // Whatever its references. False when no card is open.
  bool ReleaseHighestCard();

  int OpenCardCount() const;

  // The port of a card that is not open, or is locked, fails every question.
  HostPort SelectCard(int card) const;

  const Driver& GetDriver() const { return driver_; }

 private:
  struct Entry {
    uint32_t window = 0;
    int references = 0;
  };

  bool IsOpen(int card) const { return IsBlockCard(card) && cards_[card].window != 0; }
  bool OpenCard(int card);
  void CloseCard(int card);

  Driver driver_;
  std::array<Entry, kBlockCardCount> cards_;
};

}  // namespace kx9::dialogs
