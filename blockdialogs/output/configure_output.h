// The signal dialog of the output block.
#pragma once

#include "blockdialogs/card_list.h"
#include "blockdialogs/channel_buttons.h"
#include "common/block_records/output_signal.h"
#include "ui/form/form.h"

namespace kx9::dialogs {

// One field, `Edit1`, shows the frequency of the current channel while the kind is the function
// generator, and the block's own frequency otherwise.
class TConfigureOutput {
 public:
  // Works on a copy, which only OK hands back.
  explicit TConfigureOutput(OutputSignalDefinition& blockRecord);

  void ShowModal() { form_.ShowModal(); }

 private:
  ui::FormDescription Describe();
  ui::Element SettingsRow();

  void MesskarteChange();
  void SignalartChange();
  void ComboBox2Change();
  void SelectChannel(int channel);
  void Button2Click();

  void ApplyEnablingRules();

  // Storing throws at a text that is no number.
  void LoadGeneratorChannel();
  void StoreGeneratorChannel();
  void LoadFrequency();
  void StoreFrequency();

  OutputSignalDefinition& blockRecord_;
  OutputSignalDefinition record_;  // Its kind is the one that the controls are set up for.
  ui::Form form_{Describe()};
  ChannelButtons channels_{form_, kOutputSignalChannels};
  CardList cards_{form_["Messkarte"], record_.card};
};

}  // namespace kx9::dialogs
