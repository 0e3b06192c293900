// The number by which the DSP knows one of its online functions.
#pragma once

#include "common/bits.h"

namespace kx9::driver {

// 24 bits, not sign-extended; valid until the card's online functions are reset.
using OnlineHandle = DspWord;

inline constexpr OnlineHandle kNoOnlineFunction = 0x800000;

}  // namespace kx9::driver
