// The hardware dialog as DIAdem knows it: there from driver load to unload, and shown on request.
#pragma once

#include "kx9series/host/configuration.h"

namespace kx9::driver {

// Keeps a dialog that exists already.
void CreateHardwareDialog();
void DestroyHardwareDialog();

// Returns when the user has closed the dialog, with the names of what was then selected.
void ShowHardwareDialog(HardwareDialogRequest& request);

}  // namespace kx9::driver
