// A user at the screen, who operates the modal windows that a call opens.
//
//   Operate([&] { ShowInput(&record); }, [](Window& dialog) {
//     dialog.Type("Edit2", "5");
//     Operate([&] { dialog.Click("Button4"); }, PickFile("C:\\curve.txt"));
//     dialog.Click("Button2");
//   });
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "sim/user/window.h"

namespace kx9::sim {

// What the user does in one window. It ends with the window closed.
using Script = std::function<void(Window&)>;

// Runs `open`, and the next script in each modal window that appears meanwhile. Throws when a
// script throws or leaves its window open, or when there are more or fewer windows than scripts;
// the windows are closed first, so nothing is left waiting for a user.
void Operate(const std::function<void()>& open, std::vector<Script> scripts);

inline void Operate(const std::function<void()>& open, Script script) {
  Operate(open, std::vector{std::move(script)});
}

// Scripts for Windows' file dialog and for an input box. Without a text they cancel.
Script PickFile(std::optional<std::string> path);
Script AnswerInputBox(std::optional<std::string> text);

}  // namespace kx9::sim
