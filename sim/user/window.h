// A form on the screen, operated and read by the names of its controls.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

namespace kx9::sim {

// The windows of this thread that are on the screen.
std::vector<HWND> ShownWindows();

// Every function throws when there is no such control. What acts also throws when a user could not
// do it: the control is disabled, hidden or on a page that is not in front, or the list lacks the
// item. What only reads works on every page.
class Window {
 public:
  explicit Window(HWND handle) : handle_(handle) {}

  HWND Handle() const { return handle_; }
  std::string Caption() const;
  bool IsOpen() const { return IsWindowVisible(handle_); }
  SIZE ClientSize() const;

  // Replaces the text of an edit, key by key.
  void Type(const std::string& edit, const std::string& text);
  // In a combo box, a list box or a radio group, or among the tabs of pages.
  void Choose(const std::string& list, int position);
  void Choose(const std::string& list, const std::string& item);
  void Click(const std::string& control);
  // Clicks unless the box is already so.
  void SetChecked(const std::string& box, bool checked = true);
  // Clicks the tabs that lead to a page or to any control. Throws when a page is refused.
  void Reach(const std::string& control);
  // Clicks the upper arrow, or for a negative number the lower one, so many times.
  void Step(const std::string& arrows, int steps);
  void Focus(const std::string& control);
  void Press(int virtualKey, bool withShift = false);
  void CloseBySystemMenu();

  // The caption, the text of an edit, or the selected item.
  std::string Text(const std::string& control) const;
  // Of a list or a radio group; the tabs of pages, the panels of a status bar, the lines of a memo.
  std::vector<std::string> Items(const std::string& control) const;
  // Of a list, a radio group, pages or a progress bar.
  int Position(const std::string& control) const;
  bool Checked(const std::string& box) const;
  bool Enabled(const std::string& control) const;
  // Whether it shows once its page is in front.
  bool Visible(const std::string& control) const;
  bool OnScreen(const std::string& control) const { return IsWindowVisible(Find(control)); }
  // Whether a control that is on the screen has a pixel of this colour.
  bool ShowsColour(const std::string& control, COLORREF colour) const;
  std::string Focused() const;

  // A line for each control, on any page, that overlaps another, leaves its parent or cuts its
  // text.
  std::vector<std::string> LayoutFaults() const;

  // Writes a bitmap file of what is inside the frame.
  void SaveScreenshot(const std::string& path) const;

  HWND Find(const std::string& control) const;

 private:
  HWND FindUsable(const std::string& control) const;
  void BringToFront(HWND window);

  HWND handle_;
};

}  // namespace kx9::sim
