// Laying widgets out in rows and aligned columns.
#pragma once

#include <windows.h>

#include <memory>
#include <span>
#include <vector>

#include "ui/form/native/widget.h"

namespace kx9::ui {

class GridLayout {
 public:
  GridLayout() = default;
  // The widgets have been measured. `lineHeight` is that of an ordinary row of fields.
  GridLayout(std::span<const std::unique_ptr<Widget>> widgets, const Traits& container,
             int lineHeight);

  Demand GetDemand() const;

  // True when any window moved.
  bool Place(const RECT& area) const;

 private:
  // A row or a column. One in which nothing takes room vanishes together with its spacing.
  struct Track {
    int size = 0;
    bool used = false;
    int appetite = 0;  // The room that is left over goes to the tracks with the most.
  };

  struct Axis {
    std::vector<Track> tracks;
    int spacing = 0;

    void Accommodate(int first, int count, int size, int appetite);
    int Extent(int first, int count) const;
    int Extent() const { return Extent(0, tracks.size()); }
    int Offset(int track) const { return Extent(0, track + 1) - tracks[track].size; }
    int Appetite() const;
    Axis StretchedTo(int extent) const;
  };

  struct Cell {
    Widget* widget;
    int row;
    int column;
    int span;
  };

  RECT Fit(const Demand& demand, RECT cell) const;

  std::vector<Cell> cells_;
  Axis columns_;
  Axis rows_;
  Margins margins_;
  int lineHeight_ = 0;
};

}  // namespace kx9::ui
