// The entry to every card: opening it, with a start of its DSP where needed, and closing it.
#pragma once

#include <cstdint>

namespace kx9::driver {

// Openings are counted. The first one boots a card that runs no kernel, and identifies the card.
bool CardOpen(int card);

// A card opens even when it does not say who it is, and may then stay open for the driver's life.
void IdentifyIfUnknown(int card);

// Drops one opening and answers how many are left.
int32_t CardClose(int card);

// Keeps a card open for a scope, when it can be opened.
class CardOpening {
 public:
  explicit CardOpening(int card) : card_(card), open_(CardOpen(card)) {}
  ~CardOpening() {
    if (open_) CardClose(card_);
  }
  CardOpening(const CardOpening&) = delete;
  CardOpening& operator=(const CardOpening&) = delete;

  explicit operator bool() const { return open_; }

 private:
  int card_;
  bool open_;
};

// How many of the cards 0 to 3 are open.
int OpenCardCount();

// True when the card's lock can be taken at once; its receive queue is then emptied.
bool CardLockTest(int card);

}  // namespace kx9::driver
