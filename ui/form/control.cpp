#include "ui/form/control.h"

#include <algorithm>
#include <utility>

namespace kx9::ui {

Control::Control(const Element& element, Control* parent)
    : traits_(element.traits), state_(element.state), parent_(parent) {
  for (const Element& child : element.children) {
    children_.push_back(std::make_unique<Control>(child, this));
  }
  SetPosition(state_.position);
}

std::string Control::Text() const {
  const bool isList = traits_.kind == Kind::kComboBox || traits_.kind == Kind::kListBox;
  return isList ? Item(state_.position) : state_.text;
}

void Control::SetText(std::string text) {
  state_.text = std::move(text);
  number_.reset();
}

void Control::SetNumber(double number, std::string text) {
  state_.text = std::move(text);
  number_ = number;
}

void Control::SetChecked(bool checked) {
  state_.checked = checked;
  if (checked && traits_.kind == Kind::kRadioButton) Container()->CheckOnly(this);
}

void Control::CheckOnly(const Control* button) {
  for (int position = 0; position < std::ssize(children_); ++position) {
    Control& child = *children_[position];
    if (child.traits_.kind == Kind::kArrangement) child.CheckOnly(button);
    if (child.traits_.kind == Kind::kRadioButton) child.state_.checked = &child == button;
    if (traits_.kind == Kind::kRadioGroup && &child == button) state_.position = position;
  }
}

std::string Control::Item(int position) const {
  return HasItem(position) ? state_.items[position] : "";
}

void Control::SetItem(int position, std::string text) {
  if (!HasItem(position)) return;
  if (traits_.kind == Kind::kRadioGroup) children_.at(position)->SetText(text);
  state_.items[position] = std::move(text);
}

void Control::SetItems(Texts items) {
  state_.items = std::move(items);
  state_.position = -1;
}

void Control::SetPosition(int position) {
  if (traits_.kind == Kind::kProgressBar) {
    state_.position = std::clamp(position, 0, 100);
  } else if (traits_.kind == Kind::kPages) {
    if (position >= 0 && position < std::ssize(children_)) state_.position = position;
  } else {
    state_.position = HasItem(position) ? position : -1;
  }
  if (traits_.kind == Kind::kRadioGroup) {
    CheckOnly(HasItem(position) ? children_.at(position).get() : nullptr);
  }
}

void Control::ShowPage(const std::string& name) {
  SetPosition(std::ranges::find(children_, name, &Control::Name) - children_.begin());
}

void Control::ExchangePages(int first, int second) {
  std::swap(children_.at(first), children_.at(second));
}

Canvas& Control::GetCanvas() {
  if (!canvas_) canvas_.emplace(state_.pixels);
  return *canvas_;
}

Control* Control::Container() const {
  Control* container = parent_;
  while (container != nullptr && container->traits_.kind == Kind::kArrangement) {
    container = container->parent_;
  }
  return container;
}

}  // namespace kx9::ui
