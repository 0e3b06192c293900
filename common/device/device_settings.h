// What the registry says about the cards' devices.
#pragma once

#include <optional>

namespace kx9 {

// The position 0 to 3 at which the registry lists a card, or the card's own number when it is not
// listed. Nothing when the key cannot be opened.
std::optional<int> FindCardPosition(int card);

// DMA is used only where the administrator has allowed it.
bool IsDmaEnabled();

}  // namespace kx9
