// Reading a card's flash memory. The boot program answers as well as the kernel.
#pragma once

#include <span>

#include "common/bits.h"
#include "common/flash/card_info_record.h"

namespace kx9::driver {

// One byte in each word. Only the first read after the device was opened reaches the card; later
// ones get that block again, whatever their address.
bool FlashBlockRead(int card, DspWord address, std::span<DspWord> words);

// Also refreshes `CardInfo` and the model flags of the card's settings. A card that does not answer
// is an "Uninstalled Device" and keeps its settings.
CardInfoRecord FlashInfoRead(int card);

}  // namespace kx9::driver
