// A bitmap in memory to draw on, which a picture control shows.
#pragma once

#include <windows.h>

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "ui/form/gdi.h"

namespace kx9::ui {

inline constexpr COLORREF kBlack = RGB(0, 0, 0);
inline constexpr COLORREF kWhite = RGB(255, 255, 255);
inline constexpr COLORREF kRed = RGB(255, 0, 0);
inline constexpr COLORREF kGrey = RGB(128, 128, 128);
inline constexpr COLORREF kSilver = RGB(192, 192, 192);
inline constexpr COLORREF kPurple = RGB(128, 0, 128);

enum class LineStyle {
  kSolid = PS_SOLID,
  kDashed = PS_DASH,
  kDotted = PS_DOT,
  kDashDot = PS_DASHDOT,
  kDashDotDot = PS_DASHDOTDOT,
};

struct Pen {
  COLORREF colour = kBlack;
  LineStyle style = LineStyle::kSolid;
  int width = 1;
};

class Canvas {
 public:
  // All white.
  explicit Canvas(SIZE size);

  // Nothing when the file is no bitmap.
  static std::optional<Canvas> FromFile(const std::string& path);

  SIZE Size() const { return size_; }
  COLORREF Pixel(POINT point) const;

  // As always in Windows, the end point is left out.
  void Line(POINT from, POINT to, const Pen& pen) { Lines(std::array{from, to}, pen); }
  // A line of its own for each pair of points.
  void Lines(std::span<const POINT> ends, const Pen& pen);
  void Fill(const RECT& area, COLORREF colour);
  // Makes the whole canvas white, with a black outline.
  void Clear();

  SIZE TextSize(std::string_view text) const { return font_.Measure(text); }
  void Text(POINT topLeft, std::string_view text) { Text(topLeft, text, font_, kBlack); }
  void Text(POINT topLeft, std::string_view text, const Font& font, COLORREF colour);

  void CopyTo(HDC target, POINT topLeft) const;

 private:
  Canvas(SIZE size, Gdi<HBITMAP> bitmap);

  SIZE size_;
  Gdi<HBITMAP> bitmap_;
  Gdi<HDC> context_;
  Font font_{Font::kDialogFace};
};

}  // namespace kx9::ui
