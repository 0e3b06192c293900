#include "sim/user/user.h"

#include <dlgs.h>

#include <algorithm>
#include <exception>
#include <stdexcept>
#include <utility>

namespace kx9::sim {
namespace {

// One call of Operate. A modal window runs its own message loop, and a timer is how the user gets
// a turn in it: Windows delivers one only when the window has nothing else left to do.
class Visit {
 public:
  explicit Visit(std::vector<Script> scripts)
      : scripts_(std::move(scripts)),
        known_(FramedWindows()),
        outer_(std::exchange(innermost_, this)),
        timer_(SetTimer(nullptr, 0, USER_TIMER_MINIMUM, OnTimer)) {}

  ~Visit() {
    KillTimer(nullptr, timer_);
    innermost_ = outer_;
  }

  void Conclude() const {
    if (failure_) std::rethrow_exception(failure_);
    if (next_ < scripts_.size()) throw std::runtime_error("an expected window did not appear");
  }

 private:
  static std::vector<HWND> FramedWindows() {
    std::vector<HWND> windows = ShownWindows();
    std::erase_if(windows, [](HWND window) {
      return (GetWindowLongA(window, GWL_STYLE) & WS_CAPTION) != WS_CAPTION;
    });
    return windows;
  }

  static void CALLBACK OnTimer(HWND, UINT, UINT_PTR, DWORD) {
    Visit& visit = *innermost_;
    for (HWND window : FramedWindows()) {
      if (std::ranges::find(visit.known_, window) == visit.known_.end()) return visit.Serve(window);
    }
  }

  void Serve(HWND handle) {
    known_.push_back(handle);
    const bool withinScript = std::exchange(serving_, true);
    try {
      Window window(handle);
      if (withinScript || next_ == scripts_.size()) {
        throw std::runtime_error("unexpected window: " + window.Caption());
      }
      scripts_[next_++](window);
      if (window.IsOpen()) throw std::runtime_error("window left open: " + window.Caption());
    } catch (...) {
      if (!failure_) failure_ = std::current_exception();
      EndDialog(handle, 0);
    }
    serving_ = withinScript;
    std::erase(known_, handle);
  }

  static inline Visit* innermost_ = nullptr;

  std::vector<Script> scripts_;
  size_t next_ = 0;
  bool serving_ = false;
  std::exception_ptr failure_;
  std::vector<HWND> known_;
  Visit* outer_;
  UINT_PTR timer_;
};

}  // namespace

void Operate(const std::function<void()>& open, std::vector<Script> scripts) {
  Visit visit(std::move(scripts));
  open();
  visit.Conclude();
}

Script PickFile(std::optional<std::string> path) {
  return [path](Window& dialog) {
    if (path) {
      for (const int nameField : {cmb13, edt1}) {
        SetDlgItemTextA(dialog.Handle(), nameField, path->c_str());
      }
    }
    SendMessageA(dialog.Handle(), WM_COMMAND, path ? IDOK : IDCANCEL, 0);
  };
}

Script AnswerInputBox(std::optional<std::string> text) {
  return [text](Window& box) {
    if (text) box.Type("Answer", *text);
    box.Click(text ? "OK" : "Cancel");
  };
}

}  // namespace kx9::sim
