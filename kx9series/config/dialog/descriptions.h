// The controls of the dialog and of its four pages, in German.
#pragma once

#include "ui/form/description.h"

namespace kx9::driver {

class InputPages;
class OutputPage;
class THWDialog;

// The arguments are only kept for the handlers, and need not be complete yet.
ui::FormDescription DescribeDialog(THWDialog& dialog, InputPages& inputs, OutputPage& outputs);
ui::Element DescribeBoardPage(THWDialog& dialog);
ui::Element DescribeInputPage(InputPages& inputs);
ui::Element DescribeOutputPage(OutputPage& outputs);
ui::Element DescribeTriggerPage(InputPages& inputs);

inline constexpr char kHelpFile[] = "KX9PCI.HLP";

// A field with its unit behind it.
inline ui::Element WithUnit(const ui::Element& field, const ui::Element& unit) {
  return ui::Row({field.Grow(), unit.Width(2)}).Spacing(4, 0);
}

// An edit for a file's name, and the button that chooses one.
inline ui::Element FileField(std::string edit, std::string button, ui::Handler choose) {
  return ui::Row({ui::Edit(std::move(edit)).Grow(),
                  ui::Button(std::move(button), "...").Width(3).On(std::move(choose))})
      .Spacing(4, 0);
}

}  // namespace kx9::driver
