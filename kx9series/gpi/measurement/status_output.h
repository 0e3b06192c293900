// The digital output on which a card can show that it is measuring.
#pragma once

namespace kx9::driver {

// Both do nothing unless the board's settings ask for the output.
void SignalMeasurementStatus(int card);
void DropMeasurementStatus(int card);

}  // namespace kx9::driver
