#include "ui/form/native/fields.h"

#include <commctrl.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace kx9::ui {
namespace {

constexpr int kFieldMargins = 12;
constexpr int kUsualCharacters = 9;
// Texts from files and cards may have any length; the window must still fit the screen.
constexpr int kMostCharacters = 48;
constexpr int kDropDownLines = 16;

}  // namespace

EditWidget::EditWidget(Control& control, Site& site, HWND parent) : Widget(control, site) {
  const DWORD access = GetTraits().readOnly ? ES_READONLY : WS_TABSTOP;
  Create(parent, WC_EDITA, WS_GROUP | ES_AUTOHSCROLL | access, WS_EX_CLIENTEDGE);
  if (GetTraits().maxLength > 0) Send(EM_LIMITTEXT, GetTraits().maxLength);
}

Demand EditWidget::NaturalDemand() {
  const int characters = GetTraits().characters;
  int width = GetFont().WidthOf(characters > 0 ? characters : kUsualCharacters);
  if (GetTraits().readOnly) {
    const int shown =
        std::min<int>(GetFont().Measure(Now().text).cx, GetFont().WidthOf(kMostCharacters));
    width = std::max(width, shown);
  }
  return {.size = {width + kFieldMargins, FieldHeight()}, .fillsAcross = characters == 0};
}

bool EditWidget::OnCommand(int code) {
  if (code != EN_CHANGE) return false;
  presented_.text = WindowText();
  const bool changed = presented_.text != Now().text;
  // A number that is typed over with its own rounded text counts as edited too.
  control_.SetText(presented_.text);
  return changed;
}

ArrowsWidget::ArrowsWidget(Control& control, Site& site, HWND parent) : Widget(control, site) {
  Create(parent, UPDOWN_CLASSA, WS_GROUP);
  // The number is the edit's. The range only makes the upper arrow count upwards.
  Send(UDM_SETRANGE32, INT32_MIN, INT32_MAX);
}

Demand ArrowsWidget::NaturalDemand() {
  return {.size = {GetSystemMetrics(SM_CXVSCROLL), FieldHeight()}};
}

bool ArrowsWidget::OnNotify(const NMHDR& notice) {
  if (notice.code != UDN_DELTAPOS) return false;
  Control& edit = *control_.Parent()->GetChildren().front();
  const int64_t shown = std::strtol(edit.Text().c_str(), nullptr, 10);
  const int64_t stepped = shown + reinterpret_cast<const NMUPDOWN&>(notice).iDelta;
  edit.SetText(std::to_string(
      std::clamp<int64_t>(stepped, GetTraits().arrowMinimum, GetTraits().arrowMaximum)));
  return true;
}

void ListWidget::Present(const State& before) {
  const bool refill = Now().items != before.items;
  if (refill) {
    Send(messages_.clear);
    for (const std::string& item : Now().items) {
      Send(messages_.add, 0, reinterpret_cast<LPARAM>(item.c_str()));
    }
  }
  if (refill || Now().position != before.position) Send(messages_.select, Now().position);
}

int ListWidget::WidthForItems() const {
  const int items = std::min(WidestItem(), GetFont().WidthOf(kMostCharacters));
  return std::max(items, GetFont().WidthOf(3)) + kFieldMargins + GetSystemMetrics(SM_CXVSCROLL);
}

// A handler's box closes an open list, and the control may be ahead of its window by then.
bool ListWidget::TakeSelection() {
  const int position = Send(messages_.getSelection);
  if (position == presented_.position) return false;
  presented_.position = position;
  control_.SetPosition(position);
  return true;
}

ComboBoxWidget::ComboBoxWidget(Control& control, Site& site, HWND parent)
    : ListWidget(control, site, {CB_RESETCONTENT, CB_ADDSTRING, CB_SETCURSEL, CB_GETCURSEL}) {
  Create(parent, WC_COMBOBOXA, WS_GROUP | WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST);
}

Demand ComboBoxWidget::NaturalDemand() {
  RECT closed = {};
  GetWindowRect(Handle(), &closed);
  return {.size = {WidthForItems(), Height(closed)}, .fillsAcross = true};
}

// The height that Windows takes for a combo box is that of its open list.
bool ComboBoxWidget::Place(const RECT& area) {
  if (EqualRect(&area, &area_)) return false;
  area_ = area;
  return Move(Handle(), {area.left, area.top, area.right,
                         area.bottom + kDropDownLines * GetFont().LineHeight()});
}

// A list that is left with the Tab key or Escape may change its selection without saying so.
bool ComboBoxWidget::OnCommand(int code) {
  return (code == CBN_SELCHANGE || code == CBN_CLOSEUP) && TakeSelection();
}

ListBoxWidget::ListBoxWidget(Control& control, Site& site, HWND parent)
    : ListWidget(control, site, {LB_RESETCONTENT, LB_ADDSTRING, LB_SETCURSEL, LB_GETCURSEL}) {
  Create(parent, WC_LISTBOXA,
         WS_GROUP | WS_TABSTOP | WS_VSCROLL | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT, WS_EX_CLIENTEDGE);
}

Demand ListBoxWidget::NaturalDemand() {
  return {.size = {WidthForItems(), GetTraits().lines * GetFont().LineHeight() + 4},
          .fillsAcross = true,
          .fillsDown = true,
          .wantsWidth = true,
          .wantsHeight = true};
}

}  // namespace kx9::ui
