#include "sim/kx9_defs/scripted_dialogs.h"

#include "sim/windows/paths.h"

namespace kx9::sim {

ScriptedDialogs::ScriptedDialogs() : dll_(BuiltPath("kx9_defs\\KX9_DEFS.DLL")) {}

}  // namespace kx9::sim
