// Applying a board's stored settings to its card.
#pragma once

namespace kx9::driver {

// Also empties the card of the last measurement. False when the card has not confirmed a step
// without which it would measure or put out something else than DIAdem believes.
bool ApplyCardConfiguration(int card);

}  // namespace kx9::driver
