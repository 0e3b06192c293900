// The way out of a group's set-up from deep inside a channel's.
#pragma once

namespace kx9::driver {

// Thrown once the error has been reported: no further channel is loaded, and no rate is set.
struct GroupSetupAbandoned {};

}  // namespace kx9::driver
