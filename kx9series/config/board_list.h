// The list of boards by which DIAdem and the hardware dialog name the cards.
#pragma once

namespace kx9::driver {

// Lists the cards that open, and puts their TTL extensions into a known state. Without a card the
// list holds a stand-in, so that a measurement can be configured on a machine that has none.
void ListBoards();

}  // namespace kx9::driver
