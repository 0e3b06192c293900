/*
 * Takes the place of MessageBoxA: a box is recorded and answered at once from the queue, or with
 * its first button. After `LeaveToUser`, calls go to Windows instead and are not recorded.
 */
#include "sim/windows/message_boxes.h"

#include "sim/windows/allocation_counter.h"

namespace kx9::sim {
namespace {

int FirstButton(UINT buttons) {
  switch (buttons) {
    case MB_YESNO:
    case MB_YESNOCANCEL: return IDYES;
    case MB_ABORTRETRYIGNORE: return IDABORT;
    case MB_RETRYCANCEL: return IDRETRY;
    default: return IDOK;
  }
}

}  // namespace

MessageBoxes::MessageBoxes() : messageBox_("user32.dll", "MessageBoxA", &OnMessageBox) {}

std::vector<std::string> MessageBoxes::Texts() const {
  std::vector<std::string> texts;
  for (const ShownBox& box : shown_) texts.push_back(box.text);
  return texts;
}

std::vector<std::string> MessageBoxes::TakeTexts() {
  std::vector<std::string> texts = Texts();
  Clear();
  return texts;
}

int WINAPI MessageBoxes::OnMessageBox(HWND owner, const char* text, const char* title, UINT style) {
  if (Instance().leftToUser_) {
    return Instance().messageBox_.Original<decltype(MessageBoxA)>()(owner, text, title, style);
  }
  const Uncounted ours;
  // A null text or title is stored as an empty one, because a std::string cannot be made from
  // null.
  Instance().shown_.push_back({text ? text : "", title ? title : "", style});
  // The mask drops icon and default button: MB_YESNO | MB_ICONQUESTION is answered as MB_YESNO.
  return Instance().Answer(style & MB_TYPEMASK);
}

int MessageBoxes::Answer(UINT buttons) {
  // A box with just an OK button leaves the queue alone, so a queued IDNO waits for a real choice.
  if (buttons == MB_OK || answers_.empty()) return FirstButton(buttons);
  const int button = answers_.front();
  answers_.pop_front();
  return button;
}

}  // namespace kx9::sim
