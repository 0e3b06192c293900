#include "ui/form/gdi.h"

namespace kx9::ui {

Font::Font(const std::string& face, int points, int weight, BYTE pitch)
    : context_(CreateCompatibleDC(nullptr)) {
  constexpr int kPointsPerInch = 72;
  LOGFONTA font = {
      .lfHeight = -MulDiv(points, GetDeviceCaps(context_.get(), LOGPIXELSY), kPointsPerInch),
      .lfWeight = weight,
      .lfCharSet = ANSI_CHARSET,
      .lfPitchAndFamily = pitch,
  };
  face.copy(font.lfFaceName, LF_FACESIZE - 1);
  font_.reset(CreateFontIndirectA(&font));
}

SIZE Font::Measure(std::string_view text) const {
  if (text.empty()) return {0, Measure(" ").cy};
  const Selection selection(context_.get(), font_.get());
  RECT room = {};
  DrawTextA(context_.get(), text.data(), text.size(), &room, DT_CALCRECT | DT_NOPREFIX);
  return {Width(room), Height(room)};
}

}  // namespace kx9::ui
