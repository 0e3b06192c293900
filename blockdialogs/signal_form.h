// What the forms of the input and the output dialog have in common.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "ui/form/form.h"

namespace kx9::dialogs {

// The content above the buttons for help, OK and Cancel. The form is the one being described.
ui::FormDescription SignalForm(ui::Form& form, ui::Elements content, ui::Handler confirm);

// The lists `Messkarte` and `Signalart`.
ui::Element SignalGroup(ui::Texts kinds, ui::Handler cardChange, ui::Handler kindChange);

// The list of clock modes, and that of trigger edges, `ComboBox11`.
ui::Element ClockGroup(std::string modeList, ui::Element below = {});

// `RadioButton1` for 12 bits, `RadioButton2` for 16.
ui::Element ConverterGroup(std::string caption);

// `RadioButton5` for the pulse width, `RadioButton6` for the frequency.
ui::Element ModulationGroup(ui::Handler click = {});

// An edit for a number, with its unit behind it.
ui::Element NumberEdit(std::string name, std::string unit = "", std::string unitName = "");

// A stored position that lies outside its list leaves the list without a selection.
void ShowFirstWhereUnset(ui::Form& form, std::initializer_list<std::string_view> lists);

}  // namespace kx9::dialogs
