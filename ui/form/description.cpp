#include "ui/form/description.h"

#include <utility>

#include "common/text.h"

namespace kx9::ui {
namespace {

constexpr Margins kContainerMargins = {8, 6, 8, 8};

template <typename Value>
Element With(Element element, Value Traits::*trait, Value value) {
  element.traits.*trait = std::move(value);
  return element;
}

template <typename Value>
Element With(Element element, Value State::*state, Value value) {
  element.state.*state = std::move(value);
  return element;
}

Element Make(Kind kind, std::string name, std::string text = "") {
  return {.traits = {.kind = kind, .name = std::move(name)}, .state = {.text = std::move(text)}};
}

Element MakeList(Kind kind, std::string name, Texts items) {
  return With(Make(kind, std::move(name)), &State::items, std::move(items));
}

// Makes the cells the children of a container, so many to a row.
Element Fill(Element container, Elements cells, size_t columns) {
  for (size_t cell = 0; cell < cells.size(); ++cell) {
    cells[cell].traits.startsRow = cell % columns == 0;
  }
  container.children = std::move(cells);
  return container;
}

Element MakeContainer(Kind kind, std::string name, std::string caption, Elements rows) {
  const Element container = Make(kind, std::move(name), std::move(caption));
  return Fill(container.Inset(kContainerMargins), std::move(rows), 1);
}

}  // namespace

Element Element::On(Handler handler) const {
  return With(*this, &Traits::handler, std::move(handler));
}
Element Element::Help(int context) const { return With(*this, &Traits::helpContext, context); }
Element Element::Hint(std::string text) const {
  return With(*this, &Traits::hint, std::move(text));
}
Element Element::Checked() const { return With(*this, &State::checked, true); }
Element Element::Selected(int position) const { return With(*this, &State::position, position); }
Element Element::Disabled() const { return With(*this, &State::enabled, false); }
Element Element::Hidden() const { return With(*this, &State::visible, false); }
Element Element::ReadOnly() const { return With(*this, &Traits::readOnly, true); }
Element Element::MaxLength(int characters) const {
  return With(*this, &Traits::maxLength, characters);
}
Element Element::Bold() const { return With(*this, &Traits::bold, true); }
Element Element::FixedPitch() const { return With(*this, &Traits::fixedPitch, true); }
Element Element::Default() const { return With(*this, &Traits::isDefault, true); }
Element Element::Cancel() const { return With(*this, &Traits::isCancel, true); }
Element Element::AllowsPage(std::function<bool(int)> rule) const {
  return With(*this, &Traits::allowsPage, std::move(rule));
}
Element Element::Width(int characters) const {
  return With(*this, &Traits::characters, characters);
}
Element Element::Lines(int lines) const { return With(*this, &Traits::lines, lines); }
Element Element::Pixels(int width, int height) const {
  return With(*this, &State::pixels, {width, height});
}
Element Element::Span(int columns) const { return With(*this, &Traits::span, columns); }
Element Element::Grow() const { return With(*this, &Traits::grows, true); }
Element Element::GrowDown() const { return With(*this, &Traits::growsDown, true); }
Element Element::Spacing(int across, int down) const {
  return With(*this, &Traits::spacing, {across, down});
}
Element Element::Inset(Margins margins) const { return With(*this, &Traits::margins, margins); }

Element Row(Elements cells) { return Grid({std::move(cells)}); }

Element Column(Elements rows) { return Fill({}, std::move(rows), 1); }

Element Grid(const std::vector<Elements>& rows) {
  Element grid;
  for (const Elements& row : rows) {
    for (const Element& cell : row) {
      grid.children.push_back(With(cell, &Traits::startsRow, &cell == &row.front()));
    }
  }
  return grid;
}

Element Blank() { return {}; }

Element Spring() { return Blank().Grow(); }

Element Group(std::string name, std::string caption, Elements rows) {
  return MakeContainer(Kind::kGroup, std::move(name), std::move(caption), std::move(rows));
}

Element Panel(std::string name, Elements rows) {
  return MakeContainer(Kind::kPanel, std::move(name), "", std::move(rows)).Inset({});
}

Element Page(std::string name, std::string caption, Elements rows) {
  return MakeContainer(Kind::kPage, std::move(name), std::move(caption), std::move(rows))
      .Inset({8, 8, 8, 8});
}

Element Pages(std::string name, Elements pages) {
  return Fill(Make(Kind::kPages, std::move(name)).Selected(0), std::move(pages), 1);
}

Element Label(std::string name, std::string caption) {
  return Make(Kind::kLabel, std::move(name), std::move(caption));
}

Element Edit(std::string name, std::string text) {
  return Make(Kind::kEdit, std::move(name), std::move(text));
}

Element WithArrows(Element edit, std::string arrowsName, int minimum, int maximum) {
  Element arrows = Make(Kind::kArrows, std::move(arrowsName));
  arrows.traits.arrowMinimum = minimum;
  arrows.traits.arrowMaximum = maximum;
  return Row({std::move(edit), std::move(arrows)}).Spacing(0, 0);
}

Element Memo(std::string name) { return Make(Kind::kMemo, std::move(name)).Lines(5); }

Element ComboBox(std::string name, Texts items) {
  return MakeList(Kind::kComboBox, std::move(name), std::move(items));
}

Element ListBox(std::string name, Texts items) {
  return MakeList(Kind::kListBox, std::move(name), std::move(items)).Lines(5);
}

Element CheckBox(std::string name, std::string caption) {
  return Make(Kind::kCheckBox, std::move(name), std::move(caption));
}

Element RadioButton(std::string name, std::string caption) {
  return Make(Kind::kRadioButton, std::move(name), std::move(caption));
}

Element RadioGroup(std::string name, std::string caption, Texts items, int columns) {
  Elements buttons;
  for (const std::string& item : items) {
    buttons.push_back(RadioButton(RadioItemName(name, std::ssize(buttons)), item));
  }
  Element group = MakeContainer(Kind::kRadioGroup, std::move(name), std::move(caption), {});
  group.state.items = std::move(items);
  return Fill(group.Spacing(8, 2), std::move(buttons), columns);
}

Element Button(std::string name, std::string caption) {
  return Make(Kind::kButton, std::move(name), std::move(caption));
}

Element ToolButton(std::string name, std::string caption) {
  return Make(Kind::kToolButton, std::move(name), std::move(caption));
}

Element Picture(std::string name, int width, int height) {
  return Make(Kind::kPicture, std::move(name)).Pixels(width, height);
}

Element ProgressBar(std::string name) {
  return Make(Kind::kProgressBar, std::move(name)).Selected(0);
}

Element StatusBar(std::string name, Texts panels, std::vector<int> widths) {
  return With(MakeList(Kind::kStatusBar, std::move(name), std::move(panels)), &Traits::panelWidths,
              std::move(widths));
}

std::string RadioItemName(const std::string& group, int position) {
  return Concat(group, '.', position);
}

}  // namespace kx9::ui
