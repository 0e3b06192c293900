// The way out of a group's set-up from deep inside a channel's.
#pragma once

namespace kx9::driver {

// Thrown once the user has been told why: no further channel is loaded, and no rate is set.
struct GroupSetupAbandoned {};

}  // namespace kx9::driver
