// The page "Trigger": the start and the stop trigger of one analog channel at a time.
#pragma once

#include <vector>

#include "common/block_records/input_signal.h"
#include "ui/form/form.h"

namespace kx9::dialogs {

class TriggerPage {
 public:
  // The form need not exist yet.
  TriggerPage(ui::Form& form, InputSignalDefinition& record) : form_(form), record_(record) {}

  ui::Element Describe();

  // Shows what holds for all channels, and the triggers of channel 0.
  void Load();

  // Throws at a text that is no number.
  void Store();

  // Lists the channels, or the preferred one when there is none, and shows the preferred one or
  // else the first. What the page showed before must have been stored.
  void Offer(std::vector<int> channels, int preferred);

 private:
  void ComboBox10Change();
  void ShowChannelAt(int position);
  // Enables what has a meaning; the check boxes call it too.
  void ComboBox2Change();

  ui::Form& form_;
  InputSignalDefinition& record_;
  std::vector<int> channels_;
  int position_ = 0;  // Of the channel whose triggers the controls show.
};

}  // namespace kx9::dialogs
