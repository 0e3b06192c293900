/*
 * Keeps the set-up values in static storage; card numbers that are no board's all share the spare
 * last slot.
 */
#include "kx9series/settings/setup_values.h"

#include "kx9series/settings/tables.h"

namespace kx9::driver {
namespace {

CardSetupValues cardValues[kBoardSlots];
DriverSetupValues driverValues;

}  // namespace

CardSetupValues& CardSetup(int card) { return cardValues[BoardSlot(card)]; }

DriverSetupValues& DriverSetup() { return driverValues; }

}  // namespace kx9::driver
