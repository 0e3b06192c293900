#include "ui/form/form.h"

#include <stdexcept>
#include <utility>

#include "common/text.h"
#include "ui/form/native/form_window.h"

namespace kx9::ui {
namespace {

// Takes the controls out of a description, as the panel that fills the window.
Element TakeControls(FormDescription& description) {
  const Element body = Column({std::exchange(description.content, {}).Grow().GrowDown()});
  return Panel("", {body.Inset(description.margins), std::exchange(description.footer, {})})
      .Spacing(0, 0)
      .Pixels(description.minimumSize.cx, description.minimumSize.cy);
}

}  // namespace

Form::Form(FormDescription description)
    : description_(std::move(description)), root_(TakeControls(description_), nullptr) {
  Index(root_);
}

Form::~Form() = default;

void Form::Index(Control& control) {
  if (!control.Name().empty() && !controls_.emplace(control.Name(), &control).second) {
    throw std::logic_error("Two controls are named " + control.Name());
  }
  for (const auto& child : control.GetChildren()) Index(*child);
}

Control& Form::operator[](std::string_view name) const {
  const auto found = controls_.find(name);
  if (found == controls_.end()) throw std::logic_error(Concat("No control is named ", name));
  return *found->second;
}

void Form::SetEnabled(std::initializer_list<std::string_view> names, bool enabled) const {
  for (const std::string_view name : names) (*this)[name].SetEnabled(enabled);
}

void Form::SetVisible(std::initializer_list<std::string_view> names, bool visible) const {
  for (const std::string_view name : names) (*this)[name].SetVisible(visible);
}

void Form::ShowModal() {
  if (window_) return;
  window_ = std::make_unique<FormWindow>(description_, root_);
  window_->RunModal();
  window_.reset();
}

void Form::Show() {
  if (window_) return;
  window_ = std::make_unique<FormWindow>(description_, root_);
  window_->Show();
}

void Form::Close() {
  if (!window_) return;
  if (window_->IsModal()) {
    window_->EndModal();
  } else {
    window_.reset();
  }
}

void Form::Repaint() {
  if (window_) window_->Repaint();
}

void Form::ShowHelpIndex() const {
  WinHelpA(GetActiveWindow(), description_.helpFile.c_str(), HELP_INDEX, 0);
}

}  // namespace kx9::ui
