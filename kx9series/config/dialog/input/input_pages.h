// The pages "Eingabe" and "Trigger", which hold one channel of one input handle type at a time.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "kx9series/settings/input_settings.h"
#include "ui/form/form.h"

namespace kx9::driver {

class InputPages {
 public:
  explicit InputPages(ui::Form& form) : form_(form) {}

  // Both lists begin at their first channel.
  void ListChannels(const ui::Texts& names);

  // Shows that handle type and its selected channel. What the pages held is not stored.
  void SelectInputChannel(std::string_view typeName);
  void StoreInputChannel();

  // Stores the online linearisation, and answers the handle type's name.
  std::string StoreInputTypeSettings();

  // After a change to a board with other gains or ranges.
  void ReselectRange();

  void InputHandleChange() { ShowType(); }
  void ComboBox12Change() { ChangeChannel(form_["ComboBox12"].Position()); }
  void ListBox2Click() { ChangeChannel(form_["ListBox2"].Position()); }
  void Button5Click();
  void ComboBox7Change();
  void TriggerChange();
  void ComboBox16Change();
  void ComboBox15Change();
  void Button3Click();
  void Button4Click();
  void RadioButton5Click();

 private:
  TInputTypeBlock& Block() const;
  int32_t ChannelAt(int item) const;
  void MoveTo(int item);
  void ChangeChannel(int item);
  void ShowType();
  void LoadInputChannel();

  ui::Form& form_;
  int currentInputItem_ = 0;  // The place of the shown channel in the two lists.
  std::string savedCorner4Text_;
  std::string previewSampleRateText_ = "10000";
};

}  // namespace kx9::driver
