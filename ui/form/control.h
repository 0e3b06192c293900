// A control of a form, as the code sees it. It keeps its state whether or not the form is shown,
// and changing it runs no handler.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ui/form/canvas.h"
#include "ui/form/description.h"

namespace kx9::ui {

class Control {
 public:
  using Children = std::vector<std::unique_ptr<Control>>;

  Control(const Element& element, Control* parent);
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;

  const std::string& Name() const { return traits_.name; }
  const Traits& GetTraits() const { return traits_; }
  const State& GetState() const { return state_; }
  Control* Parent() const { return parent_; }
  const Children& GetChildren() const { return children_; }

  // The caption, the text of an edit, or the selected item of a combo box or a list box.
  std::string Text() const;
  void SetText(std::string text);

  // Shows a number by its text, which may be rounded. The exact number stays known until the text
  // is edited or replaced.
  void SetNumber(double number, std::string text);
  std::optional<double> UneditedNumber() const { return number_; }

  bool Checked() const { return state_.checked; }
  // Checking a radio button clears the others of its group.
  void SetChecked(bool checked);

  // A control inside a disabled container cannot be used either, but keeps its own setting.
  bool Enabled() const { return state_.enabled; }
  void SetEnabled(bool enabled) { state_.enabled = enabled; }

  bool Visible() const { return state_.visible; }
  void SetVisible(bool visible) { state_.visible = visible; }

  bool Highlighted() const { return state_.highlighted; }
  void SetHighlighted(bool highlighted) { state_.highlighted = highlighted; }

  // The entries of a list or a radio group, the lines of a memo, the panels of a status bar.
  const Texts& Items() const { return state_.items; }
  // Empty for a position outside the list.
  std::string Item(int position) const;
  // Keeps the selection. A position outside the list changes nothing.
  void SetItem(int position, std::string text);
  // Refills a combo box, a list box or a memo; nothing is selected afterwards.
  void SetItems(Texts items);
  void AddItem(std::string text) { state_.items.push_back(std::move(text)); }

  // The selected item (-1 for none), the page in front, or the progress. A position outside a list
  // selects nothing; pages ignore it.
  int Position() const { return state_.position; }
  void SetPosition(int position);

  // Pages. After an exchange the same position is in front, whichever page it now holds.
  Control& PageAt(int position) const { return *children_.at(position); }
  Control& PageInFront() const { return PageAt(state_.position); }
  void ShowPage(const std::string& name);
  void ExchangePages(int first, int second);

  // Pictures. The canvas starts white, in the picture's size.
  SIZE Size() const { return state_.pixels; }
  void SetSize(SIZE size) { state_.pixels = size; }
  Canvas& GetCanvas();
  void SetCanvas(Canvas canvas) { canvas_ = std::move(canvas); }

  // The nearest control around this one that is more than an arrangement.
  Control* Container() const;

 private:
  bool HasItem(int position) const { return position >= 0 && position < std::ssize(state_.items); }
  void CheckOnly(const Control* button);

  const Traits traits_;
  State state_;
  Control* const parent_;
  Children children_;
  std::optional<double> number_;
  std::optional<Canvas> canvas_;
};

}  // namespace kx9::ui
