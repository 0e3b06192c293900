#include "ui/form/canvas.h"

#include <utility>
#include <vector>

namespace kx9::ui {
namespace {

Gdi<HBITMAP> NewBitmap(SIZE size) {
  const BITMAPINFO format = {.bmiHeader = {.biSize = sizeof(BITMAPINFOHEADER),
                                           .biWidth = size.cx,
                                           .biHeight = size.cy,
                                           .biPlanes = 1,
                                           .biBitCount = 32}};
  void* pixels = nullptr;
  return Gdi<HBITMAP>(CreateDIBSection(nullptr, &format, DIB_RGB_COLORS, &pixels, nullptr, 0));
}

}  // namespace

Canvas::Canvas(SIZE size) : Canvas(size, NewBitmap(size)) {
  Fill({0, 0, size.cx, size.cy}, kWhite);
}

Canvas::Canvas(SIZE size, Gdi<HBITMAP> bitmap)
    : size_(size), bitmap_(std::move(bitmap)), context_(CreateCompatibleDC(nullptr)) {
  SetBkMode(context_.get(), TRANSPARENT);
}

std::optional<Canvas> Canvas::FromFile(const std::string& path) {
  Gdi<HBITMAP> bitmap(static_cast<HBITMAP>(LoadImageA(nullptr, path.c_str(), IMAGE_BITMAP, 0, 0,
                                                      LR_LOADFROMFILE | LR_CREATEDIBSECTION)));
  BITMAP format = {};
  if (!bitmap || GetObjectA(bitmap.get(), sizeof format, &format) == 0) return std::nullopt;
  return Canvas({format.bmWidth, format.bmHeight}, std::move(bitmap));
}

COLORREF Canvas::Pixel(POINT point) const {
  const Selection bitmap(context_.get(), bitmap_.get());
  return GetPixel(context_.get(), point.x, point.y);
}

void Canvas::Lines(std::span<const POINT> ends, const Pen& pen) {
  const Gdi<HPEN> handle(CreatePen(static_cast<int>(pen.style), pen.width, pen.colour));
  const Selection bitmap(context_.get(), bitmap_.get());
  const Selection selectedPen(context_.get(), handle.get());
  const std::vector<DWORD> pointsPerLine(ends.size() / 2, 2);
  PolyPolyline(context_.get(), ends.data(), pointsPerLine.data(), pointsPerLine.size());
}

void Canvas::Fill(const RECT& area, COLORREF colour) {
  const Gdi<HBRUSH> brush(CreateSolidBrush(colour));
  const Selection bitmap(context_.get(), bitmap_.get());
  FillRect(context_.get(), &area, brush.get());
}

void Canvas::Clear() {
  Fill({0, 0, size_.cx, size_.cy}, kBlack);
  Fill({1, 1, size_.cx - 1, size_.cy - 1}, kWhite);
}

void Canvas::Text(POINT topLeft, std::string_view text, const Font& font, COLORREF colour) {
  const Selection bitmap(context_.get(), bitmap_.get());
  const Selection selectedFont(context_.get(), font.Handle());
  SetTextColor(context_.get(), colour);
  TextOutA(context_.get(), topLeft.x, topLeft.y, text.data(), text.size());
}

void Canvas::CopyTo(HDC target, POINT topLeft) const {
  const Selection bitmap(context_.get(), bitmap_.get());
  BitBlt(target, topLeft.x, topLeft.y, size_.cx, size_.cy, context_.get(), 0, 0, SRCCOPY);
}

}  // namespace kx9::ui
