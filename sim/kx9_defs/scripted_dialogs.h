// A KX9_DEFS without windows, which edits the records as a script says.
#pragma once

#include "sim/kx9_defs/dialog_script.h"
#include "sim/windows/loaded_dll.h"
#include "sim/windows/published.h"

namespace kx9::sim {

// A block package that is loaded while this lives binds to it, and otherwise to the real dialogs.
class ScriptedDialogs : public DialogScript {
 public:
  ScriptedDialogs();

 private:
  Published<DialogScript> published_{*this};
  LoadedDll dll_;
};

}  // namespace kx9::sim
