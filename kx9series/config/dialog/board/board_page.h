// Between the board page and the settings of a board.
#pragma once

#include <string>
#include <string_view>

#include "ui/form/form.h"

namespace kx9::driver {

// Shows the boards as they were listed last, and keeps the selection.
void ShowBoardList(ui::Form& form);

// Selects the board and shows its settings. The input page gets the board's gains or ranges.
void FillBoardPage(ui::Form& form, std::string_view boardName);

// Answers the board's name as it is listed.
std::string StoreBoardSettings(const ui::Form& form);

}  // namespace kx9::driver
