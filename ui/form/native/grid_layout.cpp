#include "ui/form/native/grid_layout.h"

#include <algorithm>

namespace kx9::ui {
namespace {

// What a description says about growing counts for more than a control's own liking.
int AppetiteOf(bool told, bool wants) { return told ? 2 : wants ? 1 : 0; }

}  // namespace

// What spans several tracks adds to the last one whatever it still lacks.
void GridLayout::Axis::Accommodate(int first, int count, int size, int appetite) {
  tracks.resize(std::max<size_t>(tracks.size(), first + count));
  Track& last = tracks[first + count - 1];
  last.used = true;
  last.size += std::max(0, size - Extent(first, count));
  last.appetite = std::max(last.appetite, appetite);
}

int GridLayout::Axis::Extent(int first, int count) const {
  int extent = 0;
  for (const Track& track : std::span(tracks).subspan(first, count)) {
    if (track.used) extent += track.size + spacing;
  }
  return std::max(0, extent - spacing);
}

int GridLayout::Axis::Appetite() const {
  return tracks.empty() ? 0 : std::ranges::max(tracks, {}, &Track::appetite).appetite;
}

GridLayout::Axis GridLayout::Axis::StretchedTo(int extent) const {
  Axis axis = *this;
  const int most = Appetite();
  int takers = most == 0 ? 0 : std::ranges::count(tracks, most, &Track::appetite);
  int leftOver = std::max(0, extent - Extent());
  for (Track& track : axis.tracks) {
    if (takers == 0 || track.appetite != most) continue;
    const int share = leftOver / takers--;
    track.size += share;
    leftOver -= share;
  }
  return axis;
}

GridLayout::GridLayout(std::span<const std::unique_ptr<Widget>> widgets, const Traits& container,
                       int lineHeight)
    : columns_{.spacing = container.spacing.cx},
      rows_{.spacing = container.spacing.cy},
      margins_(container.margins),
      lineHeight_(lineHeight) {
  int row = -1;
  int column = 0;
  for (const auto& widget : widgets) {
    const Traits& traits = widget->GetTraits();
    if (traits.startsRow) {
      ++row;
      column = 0;
    }
    if (widget->GetDemand().takesRoom) cells_.push_back({widget.get(), row, column, traits.span});
    column += traits.span;
  }

  std::ranges::stable_sort(cells_, {}, &Cell::span);
  for (const Cell& cell : cells_) {
    const Traits& traits = cell.widget->GetTraits();
    const Demand& demand = cell.widget->GetDemand();
    columns_.Accommodate(cell.column, cell.span, demand.size.cx,
                         AppetiteOf(traits.grows, demand.wantsWidth));
    rows_.Accommodate(cell.row, 1, demand.size.cy,
                      AppetiteOf(traits.growsDown, demand.wantsHeight));
  }
}

Demand GridLayout::GetDemand() const {
  return {
      .size = {columns_.Extent() + margins_.left + margins_.right,
               rows_.Extent() + margins_.top + margins_.bottom},
      .takesRoom = !cells_.empty(),
      .fillsAcross = true,
      .fillsDown = std::ranges::any_of(
          cells_, [](const Cell& cell) { return cell.widget->GetDemand().fillsDown; }),
      .wantsWidth = columns_.Appetite() > 0,
      .wantsHeight = rows_.Appetite() > 0,
  };
}

bool GridLayout::Place(const RECT& area) const {
  const Axis columns = columns_.StretchedTo(Width(area) - margins_.left - margins_.right);
  const Axis rows = rows_.StretchedTo(Height(area) - margins_.top - margins_.bottom);
  bool moved = false;
  for (const Cell& cell : cells_) {
    const int width = columns.Extent(cell.column, cell.span);
    const int right = area.left + margins_.left + columns.Extent(0, cell.column + cell.span);
    const int top = area.top + margins_.top + rows.Offset(cell.row);
    const RECT room = {right - width, top, right, top + rows.tracks[cell.row].size};
    moved |= cell.widget->Place(Fit(cell.widget->GetDemand(), room));
  }
  return moved;
}

// The texts of a row stand on one line; beside something tall they keep to its top.
RECT GridLayout::Fit(const Demand& demand, RECT cell) const {
  if (!demand.fillsAcross) cell.right = cell.left + demand.size.cx;
  if (!demand.fillsDown) {
    cell.top += std::max<int>(0, std::min(Height(cell), lineHeight_) - demand.size.cy) / 2;
    cell.bottom = cell.top + demand.size.cy;
  }
  return cell;
}

}  // namespace kx9::ui
