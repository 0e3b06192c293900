// The signal dialog of the input block.
#pragma once

#include <string_view>

#include "blockdialogs/card_list.h"
#include "blockdialogs/channel_buttons.h"
#include "blockdialogs/input/trigger_page.h"
#include "common/block_records/input_signal.h"
#include "ui/form/form.h"

namespace kx9::dialogs {

class TConfigureInput {
 public:
  // Works on a copy, which only OK hands back.
  explicit TConfigureInput(InputSignalDefinition& blockRecord);

  void ShowModal() { form_.ShowModal(); }

 private:
  ui::FormDescription Describe();

  void MesskarteChange();
  void SignalartChange();
  // Throws at a trigger text that is no number, and leaves the list as it was.
  void FollowChoice(std::string_view list, int& shown);
  void SelectChannel(int channel);
  bool AllowsPage(int position);
  void PageControl1Change();
  void Button2Click();

  InputSignalKind ChosenKind() const { return InputSignalKind{form_["Signalart"].Position()}; }
  bool IsInUse(int channel) const;
  void OfferConverterWidths(const CardInfoHead& card);

  InputSignalDefinition& blockRecord_;
  InputSignalDefinition record_;
  TriggerPage triggers_{form_, record_};
  ui::Form form_{Describe()};
  ChannelButtons channels_{form_, kInputSignalChannels};
  CardList cards_{form_["Messkarte"], record_.card};
  // The positions of `Messkarte` and `Signalart` that the controls are set up for.
  int shownCard_ = 0;
  int shownKind_ = 0;
};

}  // namespace kx9::dialogs
