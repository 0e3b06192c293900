// Holding the drawing objects of Windows, and measuring text.
#pragma once

#include <windows.h>

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

namespace kx9::ui {

struct GdiDeleter {
  void operator()(HDC context) const { DeleteDC(context); }
  void operator()(HGDIOBJ object) const { DeleteObject(object); }
};

template <typename Handle>
using Gdi = std::unique_ptr<std::remove_pointer_t<Handle>, GdiDeleter>;

// Keeps an object selected into a device context; Windows deletes none that is still selected.
class Selection {
 public:
  Selection(HDC context, HGDIOBJ object)
      : context_(context), previous_(SelectObject(context, object)) {}
  ~Selection() { SelectObject(context_, previous_); }
  Selection(const Selection&) = delete;
  Selection& operator=(const Selection&) = delete;

 private:
  HDC context_;
  HGDIOBJ previous_;
};

class Font {
 public:
  static constexpr char kDialogFace[] = "MS Sans Serif";
  static constexpr int kDialogPoints = 8;

  explicit Font(const std::string& face, int points = kDialogPoints, int weight = FW_NORMAL,
                BYTE pitch = DEFAULT_PITCH);

  HFONT Handle() const { return font_.get(); }

  // The room for a text of one or more lines. An empty text still has the height of a line.
  SIZE Measure(std::string_view text) const;
  int LineHeight() const { return Measure("").cy; }
  int WidthOf(int characters) const { return Measure("0").cx * characters; }

 private:
  Gdi<HDC> context_;
  Gdi<HFONT> font_;
};

constexpr int Width(const RECT& rect) { return rect.right - rect.left; }
constexpr int Height(const RECT& rect) { return rect.bottom - rect.top; }

}  // namespace kx9::ui
