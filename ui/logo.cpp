#include "ui/logo.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string_view>

#include "common/rounding.h"

namespace kx9::ui {
namespace {

constexpr COLORREF kGround = RGB(22, 50, 79);
constexpr COLORREF kWave = RGB(94, 184, 230);
constexpr int kSamples = 16;
constexpr int kLeastHeightForName = 160;

// One period of a sine as a row of bars.
void DrawSamples(Canvas& canvas, POINT centre, int width, int amplitude) {
  const int pitch = std::max(2, width / kSamples);
  for (int sample = 0; sample < kSamples; ++sample) {
    const double angle = 2 * std::numbers::pi * (sample + 0.5) / kSamples;
    const LONG left = centre.x + (sample - kSamples / 2) * pitch + pitch / 6;
    const LONG tip = centre.y - RoundToInt(amplitude * std::sin(angle));
    canvas.Fill({left, std::min(tip, centre.y), left + pitch * 2 / 3, std::max(tip, centre.y)},
                kWave);
  }
}

void DrawCentred(Canvas& canvas, int top, std::string_view text, const Font& font,
                 COLORREF colour) {
  canvas.Text({(canvas.Size().cx - font.Measure(text).cx) / 2, top}, text, font, colour);
}

}  // namespace

void DrawLogo(Canvas& canvas) {
  const auto [width, height] = canvas.Size();
  canvas.Fill({0, 0, width, height}, kGround);
  if (height < kLeastHeightForName) {
    DrawSamples(canvas, {width / 2, height / 2}, width * 4 / 5, height / 3);
    return;
  }
  DrawSamples(canvas, {width / 2, height / 3}, width * 2 / 3, height / 5);
  DrawCentred(canvas, height * 3 / 5, "KX9", Font("Tahoma", 26, FW_BOLD), kWhite);
  DrawCentred(canvas, height * 5 / 6, "Messen und Regeln", Font("Tahoma", 9), kWave);
}

}  // namespace kx9::ui
