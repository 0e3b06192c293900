// The check with which most commands begin their work on a card.
#pragma once

#include "kx9series/card/card_table.h"
#include "kx9series/host/errors.h"

namespace kx9::driver {

// The command may go on all the same, since no card function touches a card that is not open.
inline void ReportUnlessOpen(int card) {
  if (!IsCardOpen(card)) ReportDriverError(DriverError::kCardNotOpen);
}

}  // namespace kx9::driver
