#include "kx9series/config/dialog/input/pwm_sheet.h"

#include <algorithm>

#include "common/win32/message_box.h"
#include "kx9series/config/dialog/captions/phrases.h"
#include "kx9series/config/dialog/number_formats.h"

namespace kx9::driver {
namespace {

struct Quantity {
  Phrase name;
  Phrase lowest;
  Phrase highest;
  const char* unit;
};

constexpr Quantity kRatio = {phrase::kRatio, phrase::kLowestRatio, phrase::kHighestRatio, "%"};
constexpr Quantity kFrequency = {phrase::kFrequency, phrase::kLowestFrequency,
                                 phrase::kHighestFrequency, "Hz"};

}  // namespace

bool ModulatesPulseWidth(const ui::Form& form) { return form["RadioButton5"].Checked(); }

void SetPwmModulationCaptions(ui::Form& form) {
  const Quantity& modulated = ModulatesPulseWidth(form) ? kRatio : kFrequency;
  const Quantity& fixed = ModulatesPulseWidth(form) ? kFrequency : kRatio;
  form["Label56"].SetText(Translate(form, modulated.lowest));
  form["Label87"].SetText(modulated.unit);
  form["Label84"].SetText(Translate(form, modulated.highest));
  form["Label88"].SetText(modulated.unit);
  form["Label90"].SetText(Translate(form, fixed.name));
  form["Label91"].SetText(fixed.unit);
}

void CorrectPulseRatios(ui::Form& form) {
  if (!ModulatesPulseWidth(form)) return;
  for (const char* edit : {"Edit38", "Edit39"}) {
    const double ratio = IntegerFormat().Value(form[edit]);
    const double corrected = std::clamp(ratio, 0.0, 100.0);
    if (corrected == ratio) continue;
    ShowMessage(Translate(form, ratio < 0 ? phrase::kRatioTooLow : phrase::kRatioTooHigh));
    IntegerFormat().Show(corrected, form[edit]);
  }
}

}  // namespace kx9::driver
