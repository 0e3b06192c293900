// Records the message boxes that would have been shown, and answers them.
#pragma once

#include <windows.h>

#include <deque>
#include <string>
#include <vector>

#include "sim/windows/import_patch.h"
#include "sim/windows/sole.h"

namespace kx9::sim {

struct ShownBox {
  std::string text;
  std::string title;
  UINT style;
};

class MessageBoxes : public Sole<MessageBoxes> {
 public:
  MessageBoxes();

  // Queues the button (IDNO, say) for the next box that offers a choice. Without one, a box gets
  // its first button.
  void AnswerNext(int button) { answers_.push_back(button); }

  // For when there is somebody at the screen after all.
  void LeaveToUser() { leftToUser_ = true; }

  const std::vector<ShownBox>& Shown() const { return shown_; }
  std::vector<std::string> Texts() const;
  void Clear() { shown_.clear(); }

  // Answers the texts and forgets the boxes.
  std::vector<std::string> TakeTexts();

 private:
  static int WINAPI OnMessageBox(HWND owner, const char* text, const char* title, UINT style);

  int Answer(UINT buttons);

  std::vector<ShownBox> shown_;
  std::deque<int> answers_;
  bool leftToUser_ = false;
  ImportPatch messageBox_;
};

}  // namespace kx9::sim
