#include "sim/user/screenshot.h"

#include <algorithm>
#include <span>
#include <stdexcept>

#include "common/win32/file.h"
#include "ui/form/gdi.h"

namespace kx9::sim {

Screenshot::Screenshot(HWND window) {
  RedrawWindow(GetAncestor(window, GA_ROOT), nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
  RECT area = {};
  GetClientRect(window, &area);
  format_ = {.biSize = sizeof format_,
             .biWidth = area.right,
             .biHeight = area.bottom,
             .biPlanes = 1,
             .biBitCount = 32};

  const BITMAPINFO info = {format_};
  void* bits = nullptr;
  const ui::Gdi<HBITMAP> bitmap(
      CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
  if (!bitmap) throw std::runtime_error("the window has no pixels");
  const ui::Gdi<HDC> copy(CreateCompatibleDC(nullptr));
  const ui::Selection selection(copy.get(), bitmap.get());
  HDC screen = GetDCEx(window, nullptr, DCX_CACHE);
  BitBlt(copy.get(), 0, 0, area.right, area.bottom, screen, 0, 0, SRCCOPY);
  ReleaseDC(window, screen);
  GdiFlush();
  const auto* first = static_cast<const uint32_t*>(bits);
  pixels_.assign(first, first + area.right * area.bottom);
}

bool Screenshot::Contains(COLORREF colour) const {
  // A bitmap keeps blue in the lowest byte.
  const uint32_t wanted = RGB(GetBValue(colour), GetGValue(colour), GetRValue(colour));
  return std::ranges::any_of(pixels_, [&](uint32_t pixel) { return (pixel & 0xFFFFFF) == wanted; });
}

void Screenshot::Save(const std::string& path) const {
  constexpr WORD kSignature = 'B' | 'M' << 8;
  constexpr DWORD kHeaders = sizeof(BITMAPFILEHEADER) + sizeof(BITMAPINFOHEADER);
  const auto pixels = std::as_bytes(std::span(pixels_));
  const BITMAPFILEHEADER header = {
      .bfType = kSignature, .bfSize = kHeaders + pixels.size(), .bfOffBits = kHeaders};
  const UniqueHandle file = CreateFileForWriting(path);
  if (!file || !WriteExactly(file.get(), std::as_bytes(std::span(&header, 1))) ||
      !WriteExactly(file.get(), std::as_bytes(std::span(&format_, 1))) ||
      !WriteExactly(file.get(), pixels)) {
    throw std::runtime_error("cannot write " + path);
  }
}

}  // namespace kx9::sim
