// The card models that the package treats in a way of their own.
#pragma once

#include "common/flash/card_info_record.h"

namespace kx9::blocks {

// KX9DLL has to be told, for it works out the rates of these models differently.
bool IsClassicCardModel(const CardInfoHead& info);

}  // namespace kx9::blocks
