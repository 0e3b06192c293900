/*
 * Starts a card's scan bookkeeping afresh; old group entries stay behind a zero count.
 */
#include "kx9series/card/functions/function_state.h"

#include "kx9series/card/card_table.h"

namespace kx9::driver {

void ForgetScanLayout(int card) {
  Card(card).functions.groups.head = {};
  CardSettings(card).scanLayout = {};
}

}  // namespace kx9::driver
