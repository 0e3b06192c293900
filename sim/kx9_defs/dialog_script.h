// What the user does in the block dialogs.
#pragma once

#include <functional>
#include <vector>

#include "common/block_records/input_signal.h"
#include "common/block_records/output_signal.h"

namespace kx9::sim {

struct DialogScript {
  static constexpr char kPublishedAs[] = "KX9_DIALOG_SCRIPT";

  // Without one, the dialog is cancelled.
  std::function<void(InputSignalDefinition&)> editInput;
  std::function<void(OutputSignalDefinition&)> editOutput;

  // Of the card information window.
  std::vector<int> shownCards;
};

}  // namespace kx9::sim
