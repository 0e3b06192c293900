#include "ui/form/native/containers.h"

#include <commctrl.h>

#include <algorithm>

namespace kx9::ui {
namespace {

constexpr int kGroupCaptionMargins = 24;
constexpr int kTabsMargins = 8;
// Wide enough for any row of tabs, so that it does not scroll while it is measured.
constexpr RECT kAmpleArea = {0, 0, 4000, 400};

constexpr RECT AtOrigin(const RECT& area) { return {0, 0, Width(area), Height(area)}; }

}  // namespace

void Container::CreateChildren(HWND parent) {
  for (const auto& child : control_.GetChildren()) {
    children_.push_back(CreateWidget(*child, site_, parent));
  }
}

void Container::UpdateChildren(bool visible, bool enabled) {
  for (const auto& child : children_) child->Update(visible, enabled && Now().enabled);
}

Demand Container::NaturalDemand() {
  for (const auto& child : children_) child->Measure();
  grid_ = GridLayout(children_, GetTraits(), FieldHeight() + 2);
  return grid_.GetDemand();
}

Arrangement::Arrangement(Control& control, Site& site, HWND parent) : Container(control, site) {
  CreateChildren(parent);
}

void Arrangement::Update(bool visible, bool enabled) {
  UpdateChildren(visible && Now().visible, enabled);
}

Demand Arrangement::NaturalDemand() {
  const Traits& traits = GetTraits();
  Demand demand = Container::NaturalDemand();
  // An empty cell counts once it has been given a purpose.
  demand.takesRoom |= traits.grows || traits.growsDown || traits.characters > 0 ||
                      Now().pixels.cx > 0 || Now().pixels.cy > 0;
  return demand;
}

PaneWidget::PaneWidget(Control& control, Site& site, HWND parent) : Container(control, site) {
  Adopt(site.CreatePane(parent));
  CreateChildren(Handle());
}

void PaneWidget::Update(bool visible, bool enabled) {
  UpdateChildren(true, enabled);
  Widget::Update(visible, enabled);
}

Demand PaneWidget::NaturalDemand() {
  Demand demand = Container::NaturalDemand();
  demand.fillsDown = true;
  return demand;
}

bool PaneWidget::Place(const RECT& area) {
  return Widget::Place(area) | grid_.Place(AtOrigin(area));
}

GroupWidget::GroupWidget(Control& control, Site& site, HWND parent) : Container(control, site) {
  Adopt(site.CreatePane(parent));
  frame_ = NewWindow(Handle(), WC_BUTTONA, WS_VISIBLE | WS_GROUP | BS_GROUPBOX, 0);
  CreateChildren(Handle());
}

void GroupWidget::Update(bool visible, bool enabled) {
  UpdateChildren(true, enabled);
  Widget::Update(visible, enabled);
  EnableWindow(frame_, presented_.enabled);
}

void GroupWidget::Present(const State& before) {
  if (Now().text == before.text) return;
  Widget::Present(before);
  SetWindowTextA(frame_, Now().text.c_str());
  // The frame does not wipe out its former caption.
  RedrawWindow(Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

Demand GroupWidget::NaturalDemand() {
  const SIZE caption = GetFont().Measure(Now().text);
  Demand demand = Container::NaturalDemand();
  demand.size.cx = std::max(demand.size.cx, caption.cx + kGroupCaptionMargins);
  demand.size.cy += caption.cy;
  demand.takesRoom = demand.fillsDown = demand.wantsWidth = true;
  return demand;
}

bool GroupWidget::Place(const RECT& area) {
  const RECT inside = {0, GetFont().LineHeight(), Width(area), Height(area)};
  return Widget::Place(area) | Move(frame_, AtOrigin(area)) | grid_.Place(inside);
}

PagesWidget::PagesWidget(Control& control, Site& site, HWND parent) : Container(control, site) {
  Adopt(site.CreatePane(parent));
  // A click must take the focus, which would otherwise stay behind on the page that is hidden.
  tabs_ = NewWindow(Handle(), WC_TABCONTROLA,
                    WS_VISIBLE | WS_GROUP | WS_TABSTOP | TCS_FOCUSONBUTTONDOWN, 0);
  Move(tabs_, kAmpleArea);
  CreateChildren(Handle());
}

void PagesWidget::Update(bool visible, bool enabled) {
  Widget::Update(visible, enabled);
  EnableWindow(tabs_, presented_.enabled);
  for (const auto& page : children_) {
    page->Update(&page->GetControl() == &control_.PageInFront(), presented_.enabled);
  }
}

void PagesWidget::Present(const State&) {
  Texts captions;
  for (const auto& page : control_.GetChildren()) captions.push_back(page->Text());
  if (captions != captions_) {
    SendMessageA(tabs_, TCM_DELETEALLITEMS, 0, 0);
    for (size_t position = 0; position < captions.size(); ++position) {
      TCITEMA tab = {.mask = TCIF_TEXT, .pszText = captions[position].data()};
      SendMessageA(tabs_, TCM_INSERTITEMA, position, reinterpret_cast<LPARAM>(&tab));
    }
    captions_ = std::move(captions);
  }
  if (TabCtrl_GetCurSel(tabs_) != Now().position) TabCtrl_SetCurSel(tabs_, Now().position);
}

int PagesWidget::TabsWidth() const {
  int width = kTabsMargins;
  for (size_t position = 0; position < captions_.size(); ++position) {
    RECT tab = {};
    SendMessageA(tabs_, TCM_GETITEMRECT, position, reinterpret_cast<LPARAM>(&tab));
    width += Width(tab);
  }
  return width;
}

Demand PagesWidget::NaturalDemand() {
  RECT area = {};
  for (const auto& page : children_) {
    page->Measure();
    area.right = std::max(area.right, page->GetDemand().size.cx);
    area.bottom = std::max(area.bottom, page->GetDemand().size.cy);
  }
  TabCtrl_AdjustRect(tabs_, TRUE, &area);
  return {.size = {std::max(Width(area), TabsWidth()), Height(area)},
          .fillsAcross = true,
          .fillsDown = true,
          .wantsWidth = true,
          .wantsHeight = true};
}

bool PagesWidget::Place(const RECT& area) {
  const RECT whole = AtOrigin(area);
  RECT inside = whole;
  TabCtrl_AdjustRect(tabs_, FALSE, &inside);
  bool moved = Widget::Place(area);
  if (Move(tabs_, whole)) {
    // To come first in the Tab order the tabs lie above the pages, so they get a hole.
    HRGN rim = CreateRectRgnIndirect(&whole);
    const Gdi<HRGN> hole(CreateRectRgnIndirect(&inside));
    CombineRgn(rim, rim, hole.get(), RGN_DIFF);
    SetWindowRgn(tabs_, rim, FALSE);  // Takes the region over.
  }
  for (const auto& page : children_) moved |= page->Place(inside);
  return moved;
}

bool PagesWidget::OnNotify(const NMHDR& notice) {
  if (notice.code != TCN_SELCHANGE) return false;
  const auto& allows = GetTraits().allowsPage;
  const int wanted = TabCtrl_GetCurSel(tabs_);
  // An arrow key is refused a page as a click is, and leaves the page in front where it was.
  TabCtrl_SetCurSel(tabs_, Now().position);
  if (wanted < 0 || (allows && !allows(wanted))) return false;
  control_.SetPosition(wanted);
  return true;
}

}  // namespace kx9::ui
