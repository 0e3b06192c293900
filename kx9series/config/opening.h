// DIAdem opens and closes the configuration around its work, and may nest the two.
#pragma once

namespace kx9::driver {

// The outermost opening fills the defaults and prepares the cards. Every opening lists them.
void OpenConfiguration();
void CloseConfiguration();

// For driver load: the next opening is an outermost one.
void ResetConfigurationOpenCount();

}  // namespace kx9::driver
