// The buttons by which the user picks channels. A channel in use has a red caption.
#pragma once

#include <functional>

#include "ui/form/form.h"

namespace kx9::dialogs {

class ChannelButtons {
 public:
  // Rows of 16 buttons, above a line that names the channel shown.
  static ui::Element Describe(int count, std::function<void(int channel)> onClick);

  ChannelButtons(ui::Form& form, int count) : form_(form), count_(count) {}

  // The channel whose settings the dialog shows.
  int Current() const { return current_; }
  void SetCurrent(int channel);

  bool IsSelected(int channel) const { return ButtonOf(channel).Highlighted(); }
  void SetSelected(int channel, bool selected) { ButtonOf(channel).SetHighlighted(selected); }

  // Whether the card has the channel, for the kind of signal that is chosen.
  bool IsAvailable(int channel) const { return ButtonOf(channel).Enabled(); }
  void SetAvailableCount(int available);

 private:
  ui::Control& ButtonOf(int channel) const;

  ui::Form& form_;
  int count_;
  int current_ = 0;
};

}  // namespace kx9::dialogs
