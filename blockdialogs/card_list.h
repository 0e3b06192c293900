// The cards that a signal dialog offers in its list `Messkarte`.
#pragma once

#include <cstdint>
#include <vector>

#include "common/flash/card_info_record.h"
#include "ui/form/control.h"

namespace kx9::dialogs {

struct ListedCard {
  CardInfoHead info;
  // Only Tervano cards take modules; for any other both words are 0.
  int32_t analogExtension;
  int32_t digitalExtension;
};

class CardList {
 public:
  // Reads all cards and chooses the block's own. When that is missing, the user is told and the
  // first one takes its place. No card stays open.
  CardList(ui::Control& list, int32_t blockCard);

  bool IsEmpty() const { return cards_.empty(); }

  // In an empty list that is card 0, which has no channels.
  int ChosenNumber() const;
  const ListedCard& Chosen() const;

  // False without a card, and for one that was locked or did not answer.
  bool KnowsChosen() const;

 private:
  ui::Control& list_;
  std::vector<ListedCard> cards_;
};

}  // namespace kx9::dialogs
