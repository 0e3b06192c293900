#include "blockdialogs/card_list.h"

#include <algorithm>

#include "blockdialogs/card/card_access.h"
#include "common/text.h"
#include "common/win32/message_box.h"

namespace kx9::dialogs {
namespace {

constexpr ListedCard kNoCard{};

ListedCard ReadCard(const HostPort& port) {
  ListedCard card{port.FlashInfoRead()};
  if (card.info.IsTervano()) {
    card.analogExtension = port.ReadSwRegister(parameter::kAnalogExtension);
    card.digitalExtension = port.ReadSwRegister(parameter::kDigitalExtension);
  }
  return card;
}

std::vector<ListedCard> ReadCards() {
  CardAccess access;
  for (int card = 0; card < kBlockCardCount; ++card) access.AcquireCard(card);
  std::vector<ListedCard> cards;
  for (int card = 0; card < access.OpenCardCount(); ++card) {
    cards.push_back(ReadCard(access.SelectCard(card)));
  }
  return cards;
}

}  // namespace

CardList::CardList(ui::Control& list, int32_t blockCard) : list_(list), cards_(ReadCards()) {
  for (const ListedCard& card : cards_) list_.AddItem(Concat(card.info.modelName.View()));
  list_.SetPosition(blockCard);
  if (list_.Position() < 0) {
    ShowMessage(Concat("Default-Karte (", blockCard, ") nicht gefunden!"));
    list_.SetPosition(0);
  }
}

int CardList::ChosenNumber() const { return std::max(list_.Position(), 0); }

const ListedCard& CardList::Chosen() const { return IsEmpty() ? kNoCard : cards_[ChosenNumber()]; }

bool CardList::KnowsChosen() const {
  return !IsEmpty() && Chosen().info.modelName.View() != UninstalledCardInfo().modelName.View();
}

}  // namespace kx9::dialogs
