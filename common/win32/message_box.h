// Messages to the user, modal over the window that is active.
#pragma once

#include <string>

namespace kx9 {

// A plain box with an OK button, titled with the host program's name.
void ShowMessage(const std::string& text);

void ShowInformation(const std::string& text);
void ShowError(const std::string& text);

// Both have the buttons Yes and No, and answer true for Yes. `Confirm` looks like a warning.
bool Ask(const std::string& question);
bool Confirm(const std::string& question);

}  // namespace kx9
