// The dialogs of the simulation blocks, over the records of one input and one output block.
#pragma once

#include "common/block_records/dialog_exports.h"
#include "sim/windows/loaded_dll.h"
#include "sim/windows/paths.h"

namespace kx9::sim {

// Keeps one record of each kind as long as it lives and hands the DLL a pointer to it, so a change
// that a dialog makes there is what the next one starts from.
class BlockDialogs {
 public:
  // The member initializers have already filled both records with defaults; this sets only what
  // differs.
  BlockDialogs() {
    for (const int channel : {0, 1, 2, 5}) input_.selected[channel] = 1;
    input_.filtersActive = input_.filterOn[0] = 1;
    input_.filters[0] = {
        .window = 2, .corner1 = 100, .corner2 = 150, .attenuation1 = 40, .attenuation2 = 1};
    input_.triggerOn = input_.channels[0].startTrigger.on = 1;

    output_.kind = OutputSignalKind::kGenerator;
    output_.selected[0] = output_.selected[1] = 1;
  }

  void EditInputBlock() { dll_.Export<decltype(ShowInput)>("ShowInput")(&input_); }
  void EditOutputBlock() { dll_.Export<decltype(ShowOutput)>("ShowOutput")(&output_); }
  // Uses the card of the input record, as it stands at the time of the call.
  void ShowInputBlocksCard() const { dll_.Export<decltype(ShowInfo)>("ShowInfo")(input_.card); }

 private:
  LoadedDll dll_{ShippedPath("KX9_DEFS.DLL")};
  InputSignalDefinition input_ = DefaultInputSignal();
  OutputSignalDefinition output_ = DefaultOutputSignal();
};

}  // namespace kx9::sim
