// The page "Ausgabe", which holds one channel of one output handle type at a time.
#pragma once

#include <string>
#include <string_view>

#include "kx9series/settings/output_settings.h"
#include "ui/form/form.h"

namespace kx9::driver {

class OutputPage {
 public:
  explicit OutputPage(ui::Form& form) : form_(form) {}

  // The list begins at its first channel.
  void ListChannels(const ui::Texts& names);

  // Shows the selected channel as that handle type has it. What the page held is not stored.
  void SelectOutputChannel(std::string_view typeName);
  void StoreOutputChannel();

  // Stores the channel, and answers the handle type's name.
  std::string StoreOutputTypeSelection();

  void OutputHandleChange() { SelectOutputChannel(form_["OutputHandle"].Text()); }
  void ComboBox8Change();
  void ComboBox19Change();
  void RadioButton7Click();
  void DAFunktionsGeneratorFileDlgBtnClick();
  void cbbDFS_DataChannelNameChange();
  void Button2Click();

 private:
  TOutputData& Block() const;
  void LoadOutputChannel();

  ui::Form& form_;
  int currentOutputItem_ = 0;  // The place of the shown channel in the list, and in the block.
};

}  // namespace kx9::driver
