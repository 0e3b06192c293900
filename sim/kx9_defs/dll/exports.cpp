// The entry points of the scripted KX9_DEFS.
#include "common/block_records/dialog_exports.h"
#include "sim/kx9_defs/dialog_script.h"
#include "sim/windows/published.h"

using Script = kx9::sim::Published<kx9::sim::DialogScript>;

int32_t __stdcall ShowInput(kx9::InputSignalDefinition* record) {
  if (Script::Find().editInput) Script::Find().editInput(*record);
  return 1;
}

int32_t __stdcall ShowOutput(kx9::OutputSignalDefinition* record) {
  if (Script::Find().editOutput) Script::Find().editOutput(*record);
  return 1;
}

int32_t __stdcall ShowInfo(int32_t card) {
  Script::Find().shownCards.push_back(card);
  return 0;
}
