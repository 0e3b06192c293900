// The list of boards by which DIAdem and the hardware dialog name the cards.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kx9::driver {

// Lists the cards that open, and puts their TTL extensions into a known state. Without a card the
// list holds a stand-in, so that a measurement can be configured on a machine that has none.
void ListBoards();

// The widths that a converter offers, from the narrowest.
std::vector<std::string> WidthNames(uint8_t widthCode, std::string_view unit);

}  // namespace kx9::driver
