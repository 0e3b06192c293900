// Asking the user for one thing, modal over the window that is active.
#pragma once

#include <optional>
#include <string>

namespace kx9::ui {

// The text that the user confirms; the proposal when the box is cancelled.
std::string InputBox(const std::string& caption, const std::string& prompt,
                     const std::string& proposal);

struct FileRequest {
  std::string title;   // Empty for the one of Windows.
  std::string filter;  // Names and patterns by turns: "Texte|*.txt|Alle|*.*".
  std::string defaultExtension;
};

// The full name of the file to open; nothing when the user cancels.
std::optional<std::string> ChooseFile(const FileRequest& request);

}  // namespace kx9::ui
