// The card information window, filled from the dialogs' own access to the card.
#pragma once

namespace kx9::dialogs {

// Shows nothing when the card does not open.
void ShowCardInfo(int card);

}  // namespace kx9::dialogs
