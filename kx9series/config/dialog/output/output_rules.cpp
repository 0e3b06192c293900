/*
 * Turns the selected output kind and waveform into the enabled state of the page's controls, and
 * words the caption of the PWM number. Both functions read the form afresh and keep nothing
 * between calls, so they have to run again after the selection changes.
 */
#include "kx9series/config/dialog/output/output_rules.h"

#include "kx9series/config/dialog/captions/phrases.h"
#include "kx9series/config/dialog/selection.h"
#include "kx9series/settings/output_settings.h"

namespace kx9::driver {
namespace {

// With generates false, each condition below is false, so the waveform's controls are disabled
// too.
void UpdateGeneratorControls(ui::Form& form, bool generates) {
  form.SetEnabled(
      {"Label30", "edtOFG_SampleRate", "Label31", "edtOFG_NumberOfValues", "Label32", "ComboBox19"},
      generates);
  // A list without a selection has a negative position, which is no waveform. The controls below
  // then keep their last state.
  if (generates && form["ComboBox19"].Position() < 0) return;

  using enum GeneratorFunction;
  const GeneratorFunction waveform{form["ComboBox19"].Position()};
  // Noise leaves the amplitude usable but not the multiplier. A sine enables both, and Edit9 as
  // well.
  const bool periodic = generates && waveform != kNoise && waveform != kFile;
  form.SetEnabled({"lblOFG_Multiplier", "edtOFG_Multiplier", "Label36", "Edit10"}, periodic);
  form.SetEnabled({"lblOFG_Amplitude", "edtOFG_Amplitude"}, generates && waveform != kFile);
  form.SetEnabled({"Label35", "Edit9"}, generates && waveform == kSine);
  form.SetEnabled({"Label37", "edtDFS_DataFileName", "DAFunktionsGeneratorFileDlgBtn", "Label38",
                   "cbbDFS_DataChannelName", "Label39", "edtDFS_DataChannelNumberOfValues"},
                  generates && waveform == kFile);
}

}  // namespace

void EnableForOutputType(ui::Form& form) {
  // The comparison with kPwm relies on the order of OutputKind.
  const OutputKind kind = SelectedOutputKind(form);
  // Plain analog and digital outputs have no settings for single channels.
  form.SetEnabled({"Label12", "ComboBox8"}, kind >= OutputKind::kPwm);
  form.SetEnabled({"Label29", "Edit5", "GroupBox8", "Label94", "ComboBox14"},
                  kind == OutputKind::kPwm);
  form.SetEnabled({"RadioGroup1", "Label93", "Edit42"},
                  kind == OutputKind::kFrequencyChange || kind == OutputKind::kOnline);
  UpdateGeneratorControls(form, kind == OutputKind::kAnalogFunction);
}

void SetPwmOutputCaption(ui::Form& form) {
  const bool pulseWidth = form["RadioButton7"].Checked();
  form["Label29"].SetText(
      Translate(form, pulseWidth ? phrase::kBaseFrequency : phrase::kPulseWidthRatio));
}

}  // namespace kx9::driver
