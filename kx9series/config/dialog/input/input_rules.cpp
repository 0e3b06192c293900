#include "kx9series/config/dialog/input/input_rules.h"

#include "kx9series/config/dialog/input/filter_sheet.h"
#include "kx9series/config/dialog/input/trigger_controls.h"
#include "kx9series/config/dialog/selection.h"

namespace kx9::driver {
namespace {

// The SSI reset goes with the other SSI fields, or another type would find it as the last counter
// mode left it.
void EnableCounterControls(ui::Form& form, bool enabled) {
  form.SetEnabled({"Label2",     "ComboBox7",  "Label7",     "Edit4",      "Label14", "ComboBox9",
                   "Label15",    "ComboBox10", "Label27",    "ComboBox17", "Label16", "ComboBox11",
                   "CheckBox15", "ComboBox38", "CheckBox16", "ComboBox25", "Label48", "ComboBox31",
                   "Label97",    "ComboBox32", "Label96",    "Edit43",     "Label99", "ComboBox33",
                   "Label98",    "ComboBox34"},
                  enabled);
}

void EnableOversamplingControls(ui::Form& form, bool enabled) {
  form.SetEnabled({"lblADOversampling", "cbADOversampling"}, enabled);
}

void EnableFilterControls(ui::Form& form, bool enabled) {
  form.SetEnabled({"Label24", "ComboBox16", "Label23", "ComboBox15", "Label26", "ComboBox26",
                   "Label51", "ComboBox27", "Label25", "Edit2", "Edit3", "Edit16", "Edit17",
                   "Label52", "Edit18", "Edit19", "RadioButton1", "RadioButton3"},
                  enabled);
}

void EnableLinearisationControls(ui::Form& form, bool enabled) {
  form.SetEnabled({"cbOnlineLinearization", "Edit1"}, enabled);
}

void EnablePidControls(ui::Form& form, bool enabled) {
  form.SetEnabled({"CheckBox6", "Label58", "Edit20", "Label76", "Edit21", "Label77", "Edit31",
                   "Label78", "ComboBox28", "Label79", "Edit32", "Label80", "Edit33", "Label81",
                   "Edit35", "Label82", "Edit34", "Label83", "Edit36"},
                  enabled);
}

void EnableCurveControls(ui::Form& form, bool enabled) {
  form.SetEnabled({"CheckBox7", "Label21", "Edit22", "Button4", "Label53", "Edit23"}, enabled);
}

void EnablePwmInputControls(ui::Form& form, bool enabled) {
  form.SetEnabled({"CheckBox8", "Label54", "Edit24", "Label85", "Label55", "Edit37", "Label86",
                   "Label56", "Edit38", "Label87", "Edit39", "Label88", "Label89", "Edit40",
                   "Label90", "Edit41", "Label91", "RadioButton5", "RadioButton6"},
                  enabled);
}

void EnableTriggerControls(ui::Form& form, const TriggerControls& names, bool pageEnabled) {
  const bool inUse = form["CheckBox27"].Checked() && form[names.active].Checked();
  form[names.active].SetEnabled(pageEnabled);
  form.SetEnabled({names.kind, names.target.label, names.target.control, names.threshold1.label,
                   names.threshold1.control, names.armedFromStart, names.setsTtlBit,
                   names.terminal.label, names.terminal.arrows, names.firedLevel.before,
                   names.firedLevel.list, names.firedLevel.after, names.startLevel.before,
                   names.startLevel.list, names.startLevel.after},
                  pageEnabled && inUse);

  const TriggerType kind{form[names.kind].Position()};
  form.SetEnabled({names.threshold2.label, names.threshold2.control},
                  kind == TriggerType::kWindow || kind == TriggerType::kGradientWindow);

  const TriggerTarget target{form[names.target.control].Position()};
  form.SetEnabled({names.extraValuesHeading, names.extraValues.label, names.extraValues.edit,
                   names.extraValues.arrows},
                  inUse && target == TriggerTarget::kAnalogIn);
}

void EnableTriggerPage(ui::Form& form, bool enabled) {
  form.SetEnabled({"ListBox2", "Label73", "CheckBox26", "CheckBox27", "CheckBox4"}, enabled);
  EnableTriggerControls(form, kStartTrigger, enabled);
  EnableTriggerControls(form, kStopTrigger, enabled);
}

}  // namespace

void EnableForInputType(ui::Form& form) {
  const InputKind kind = SelectedInputKind(form);
  EnableCounterControls(form, IsCounter(kind));
  form["Label15"].SetEnabled(kind == InputKind::kHighSpeedCounter);
  UpdateCounterControls(form);

  for (const auto enable :
       {EnableOversamplingControls, EnableFilterControls, EnableLinearisationControls,
        EnableTriggerPage, EnablePidControls, EnableCurveControls, EnablePwmInputControls}) {
    enable(form, kind == InputKind::kAnalog);
  }

  const int method = form["ComboBox26"].Position();
  ListDesignMethods(form, SelectedFilterKind(form));
  form["ComboBox26"].SetPosition(method);
}

void UpdateCounterControls(ui::Form& form) {
  if (!form["ComboBox7"].Enabled()) return;
  using enum CounterMode;
  const CounterMode mode{form["ComboBox7"].Position()};
  form.SetEnabled({"Label7", "Edit4"}, mode == kPulses || mode == kUpDown || mode == kSsi);
  form.SetEnabled({"Label14", "ComboBox9"}, mode == kFrequency);
  form.SetEnabled({"CheckBox15", "ComboBox38", "CheckBox16", "Label16", "ComboBox11", "Label48",
                   "ComboBox25", "ComboBox31"},
                  mode == kEncoder);
  form.SetEnabled({"Label97", "ComboBox32", "Label96", "Edit43", "Label98", "ComboBox34", "Label99",
                   "ComboBox33"},
                  mode == kSsi);
}

}  // namespace kx9::driver
