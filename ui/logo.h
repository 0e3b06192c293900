// Our logo: a sampled wave above the name of the card family.
#pragma once

#include "ui/form/canvas.h"

namespace kx9::ui {

// Fills the canvas, whatever its size. A small one gets the wave alone.
void DrawLogo(Canvas& canvas);

}  // namespace kx9::ui
