// What the card layer keeps for each card, and the folders in which it looks.
#include "kx9series/card/card_table.h"

#include <gmock/gmock.h>

#include "kx9series/card/folders.h"
#include "sim/windows/system.h"

namespace kx9::driver {
namespace {

// These tests read the state kept per card number without opening a device, and then the folders
// and the card order, for which a simulated system supplies registry and host folder. The numbers
// -1 and 16 lie just outside the valid range.
TEST(CardTable, ANumberThatIsNoCardsReachesNoState) {
  for (const int card : {-1, 16}) {
    EXPECT_FALSE(IsCardOpen(card));
    EXPECT_EQ(InitCardSettings(card), Status::kNotOpen);
    EXPECT_THROW(CardSettings(card), std::out_of_range);
  }
}

TEST(CardTable, ClearingTheLastValuesSparesTheLastRowAndColumn) {
  ClearLastValues(3);
  const LastValueTable& values = Card(3).lastValues;
  // Rows 0 to 7 and columns 0 to 63 get the marker; row 8 and column 64 keep their zero.
  EXPECT_EQ(values[0][0], 0xAA55AA55);
  EXPECT_EQ(values[7][63], 0xAA55AA55);
  EXPECT_EQ(values[7][64], 0u);
  EXPECT_EQ(values[8][0], 0u);
}

TEST(CardTable, ACardHasTheLastPositionThatListsItOrElseItsOwnNumber) {
  sim::System system;
  system.registry.SetInteger("Sequence0", 2);
  system.registry.SetInteger("Sequence1", 0);
  system.registry.SetInteger("Sequence3", 2);
  EXPECT_EQ(GetCardNumberForMap(0), 1);
  // Card 2 is listed at positions 0 and 3, and the later one wins.
  EXPECT_EQ(GetCardNumberForMap(2), 3);
  EXPECT_EQ(GetCardNumberForMap(5), 5);
}

TEST(Folders, FollowTheHostProgram) {
  sim::System system;
  EXPECT_EQ(HostFolder(), system.hostFolder.Path());
  EXPECT_EQ(AddInfoFolder(), system.hostFolder.Path() + "AddInfo\\");
}

}  // namespace
}  // namespace kx9::driver
