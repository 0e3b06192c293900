// Getting the cards ready when DIAdem opens the configuration, before it asks for any device.
#pragma once

namespace kx9::driver {

// Opens the cards and leaves them open, each unlocked, classified and with its kernel running.
void SetupCards();

}  // namespace kx9::driver
