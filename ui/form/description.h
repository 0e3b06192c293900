// Describing a form: what its controls are and how they stand in rows, columns and groups.
//
//   const Element fields = Grid({
//       {Label("Label1", "Art"), ComboBox("Kind", {"FIR", "IIR"}).On([this] { KindChange(); })},
//       {Label("Label2", "Eckfrequenz"), Edit("Corner").Help(20), Label("", "Hz")},
//   });
//   const Element ok = Button("OKButton", "OK").Default().On([this] { OKButtonClick(); });
//   return Column({Group("GroupBox1", "Filter", {fields}), Row({Spring(), ok})});
//
// Sizes follow from the texts, and the Tab key goes through the controls in the order given. A
// control that the code never addresses needs no name.
#pragma once

#include <windows.h>

#include <functional>
#include <string>
#include <vector>

namespace kx9::ui {

enum class Kind {
  kArrangement,  // Places its children and has no window of its own.
  kGroup,
  kRadioGroup,
  kPanel,
  kPages,
  kPage,
  kLabel,
  kEdit,
  kArrows,
  kMemo,
  kComboBox,
  kListBox,
  kCheckBox,
  kRadioButton,
  kButton,
  kToolButton,
  kPicture,
  kProgressBar,
  kStatusBar,
};

using Handler = std::function<void()>;
using Texts = std::vector<std::string>;

struct Margins {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
};

// What never changes about a control.
struct Traits {
  Kind kind = Kind::kArrangement;
  std::string name;
  std::string hint;
  int helpContext = 0;
  Handler handler;
  std::function<bool(int position)> allowsPage;
  bool isDefault = false;
  bool isCancel = false;
  bool readOnly = false;
  bool bold = false;
  bool fixedPitch = false;
  int maxLength = 0;
  int arrowMinimum = 0;
  int arrowMaximum = 0;
  std::vector<int> panelWidths;

  bool startsRow = false;
  int span = 1;
  bool grows = false;
  bool growsDown = false;
  int characters = 0;
  int lines = 0;
  Margins margins;
  SIZE spacing = {8, 5};
};

// What the user or the code may change.
struct State {
  std::string text;
  Texts items;
  int position = -1;
  bool checked = false;
  bool enabled = true;
  bool visible = true;
  bool highlighted = false;
  SIZE pixels = {};
};

// One control of a description. Each function answers the element with one more property.
struct Element {
  // Runs when the user clicks or changes the control; never when the code changes it.
  Element On(Handler handler) const;
  // The topic for F1, also for the controls inside that have none.
  Element Help(int context) const;
  Element Hint(std::string text) const;

  Element Checked() const;
  Element Selected(int position) const;
  Element Disabled() const;
  // A hidden control leaves its room to the others.
  Element Hidden() const;
  // An edit or a check box that only displays.
  Element ReadOnly() const;
  Element MaxLength(int characters) const;
  Element Bold() const;
  Element FixedPitch() const;

  // The buttons that Enter and Escape press.
  Element Default() const;
  Element Cancel() const;

  // Pages: asked before the user gets the page at a position.
  Element AllowsPage(std::function<bool(int position)> rule) const;

  // Room for at least so many characters. An edit then no longer fills its column.
  Element Width(int characters) const;
  // The height of a memo or a list box.
  Element Lines(int lines) const;
  // The size of a picture or a progress bar; the least size of anything else.
  Element Pixels(int width, int height) const;
  // Takes several columns of its grid.
  Element Span(int columns) const;
  // Its column, or its row, gets the room that is left over.
  Element Grow() const;
  Element GrowDown() const;
  // The pixels between the columns and the rows inside, and around them.
  Element Spacing(int across, int down) const;
  Element Inset(Margins margins) const;

  Traits traits;
  State state;
  std::vector<Element> children;
};

using Elements = std::vector<Element>;

Element Row(Elements cells);
Element Column(Elements rows);
// Rows whose cells stand in aligned columns.
Element Grid(const std::vector<Elements>& rows);
// An empty cell.
Element Blank();
// An empty cell that pushes its neighbours in a row apart.
Element Spring();

// The containers hold their rows one below the other.
Element Group(std::string name, std::string caption, Elements rows);
Element Panel(std::string name, Elements rows);
Element Page(std::string name, std::string caption, Elements rows);
Element Pages(std::string name, Elements pages);

Element Label(std::string name, std::string caption);
Element Edit(std::string name, std::string text = "");
// An edit with arrows beside it that step its whole number.
Element WithArrows(Element edit, std::string arrowsName, int minimum, int maximum);
// Shows its items as lines of text.
Element Memo(std::string name);
Element ComboBox(std::string name, Texts items = {});
Element ListBox(std::string name, Texts items = {});
Element CheckBox(std::string name, std::string caption);
// The radio buttons in one group, panel or page exclude each other.
Element RadioButton(std::string name, std::string caption);
// A group of radio buttons that is read and set like a list.
Element RadioGroup(std::string name, std::string caption, Texts items, int columns = 1);
Element Button(std::string name, std::string caption);
// A small button whose caption can be highlighted in red. Neighbours share one Tab stop.
Element ToolButton(std::string name, std::string caption);
// Shows a canvas, centred.
Element Picture(std::string name, int width, int height);
// Its position runs from 0 to 100.
Element ProgressBar(std::string name);
// Its items are the texts of its panels. The last panel takes the rest, so it needs no width.
Element StatusBar(std::string name, Texts panels, std::vector<int> widths = {});

// The name of a radio group's button.
std::string RadioItemName(const std::string& group, int position);

enum class Frame {
  kDialog,
  kDialogWithMinimise,
  kNone,  // Stays on top, has no entry in the task bar and takes no input.
};

struct FormDescription {
  std::string caption;
  Element content;
  Element footer;  // Lies along the bottom edge, outside the margins.
  Margins margins = {10, 10, 10, 10};
  SIZE minimumSize = {};
  Frame frame = Frame::kDialog;
  std::string helpFile;
};

}  // namespace kx9::ui
