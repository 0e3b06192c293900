// What the driver has to show about a card in the card information window.
#pragma once

#include "ui/card_info_window.h"

namespace kx9::driver {

// Leaves the card open as often as it was.
ui::CardFacts GatherCardFacts(int card);

}  // namespace kx9::driver
