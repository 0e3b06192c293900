#include "blockdialogs/input/trigger_page.h"

#include <algorithm>
#include <utility>

#include "blockdialogs/number_formats.h"
#include "blockdialogs/signal_form.h"
#include "common/text.h"
#include "ui/choices.h"

namespace kx9::dialogs {
namespace {

using namespace ui;

constexpr int kHighestLine = kInputSignalChannels - 1;

struct Captioned {
  const char* name;
  const char* caption;
};

// The two triggers have the same controls under different names.
struct TriggerControls {
  SignalTriggerEntry SignalChannelEntry::*entry;
  const char* title;
  Captioned on;
  const char* settings;
  const char* type;
  const char* threshold1;
  const char* threshold2;
  Captioned acts;
  const char* target;
  const char* setsOutput;
  const char* line;
  const char* lineArrows;
  const char* level;
  const char* setsLineAtStart;
  const char* levelAtStart;
  const char* enabledFromStart;
  Captioned extends;  // The measurement, by values before its start or after its stop.
  const char* extraCount;
};

constexpr TriggerControls kTriggers[] = {
    {.entry = &SignalChannelEntry::startTrigger,
     .title = "Start",
     .on = {"CheckBox1", "Starttrigger"},
     .settings = "StartSettings",
     .type = "ComboBox2",
     .threshold1 = "Edit3",
     .threshold2 = "Edit4",
     .acts = {"CheckBox5", "Messung starten"},
     .target = "ComboBox3",
     .setsOutput = "CheckBox6",
     .line = "Edit7",
     .lineArrows = "UpDown1",
     .level = "ComboBox4",
     .setsLineAtStart = "CheckBox4",
     .levelAtStart = "ComboBox5",
     .enabledFromStart = "CheckBox8",
     .extends = {"CheckBox2", "Pretrigger"},
     .extraCount = "Edit5"},
    {.entry = &SignalChannelEntry::stopTrigger,
     .title = "Stop",
     .on = {"CheckBox7", "Stoptrigger"},
     .settings = "StopSettings",
     .type = "ComboBox9",
     .threshold1 = "Edit12",
     .threshold2 = "Edit11",
     .acts = {"CheckBox10", "Messung stoppen"},
     .target = "ComboBox8",
     .setsOutput = "CheckBox11",
     .line = "Edit8",
     .lineArrows = "UpDown2",
     .level = "ComboBox7",
     .setsLineAtStart = "CheckBox12",
     .levelAtStart = "ComboBox6",
     .enabledFromStart = "CheckBox9",
     .extends = {"CheckBox3", "Posttrigger"},
     .extraCount = "Edit6"},
};

using Shared = Binding<InputSignalDefinition>;
const Shared kSharedFields[] = {
    Shared::Flag("CheckBox13", &InputSignalDefinition::triggerOn),
    Shared::Flag("CheckBox14", &InputSignalDefinition::retriggerable),
    Shared::Flag("CheckBox16", &InputSignalDefinition::waitForStartTrigger),
    Shared::Flag("CheckBox2", &InputSignalDefinition::pretriggerOn),
    Shared::Number("Edit5", &InputSignalDefinition::pretriggerCount, Integer()),
    Shared::Flag("CheckBox3", &InputSignalDefinition::posttriggerOn),
    Shared::Number("Edit6", &InputSignalDefinition::posttriggerCount, Integer()),
};

using Trigger = Binding<SignalTriggerEntry>;
std::vector<Trigger> FieldsOf(const TriggerControls& controls) {
  return {
      Trigger::Flag(controls.on.name, &SignalTriggerEntry::on),
      Trigger::Position(controls.type, &SignalTriggerEntry::type),
      Trigger::Number(controls.threshold1, &SignalTriggerEntry::threshold1, Threshold()),
      Trigger::Number(controls.threshold2, &SignalTriggerEntry::threshold2, Threshold()),
      Trigger::Flag(controls.acts.name, &SignalTriggerEntry::actsOnMeasurement),
      Trigger::Position(controls.target, &SignalTriggerEntry::target),
      Trigger::Flag(controls.setsOutput, &SignalTriggerEntry::setsOutput),
      Trigger::Number(controls.line, &SignalTriggerEntry::line, Integer()),
      Trigger::Position(controls.level, &SignalTriggerEntry::level),
      Trigger::Flag(controls.setsLineAtStart, &SignalTriggerEntry::setsLineAtStart),
      Trigger::Position(controls.levelAtStart, &SignalTriggerEntry::levelAtStart),
      Trigger::Flag(controls.enabledFromStart, &SignalTriggerEntry::enabledFromStart),
  };
}

Element TriggerGroup(const TriggerControls& controls, const Handler& change) {
  const auto box = [&](Captioned box) { return CheckBox(box.name, box.caption).On(change); };
  const Texts levels = {"Low", "High"};
  const Element line =
      WithArrows(Edit(controls.line).Width(3), controls.lineArrows, 0, kHighestLine);
  const Element settings = Grid({
      {Label("", "Triggerart"), ComboBox(controls.type, TriggerTypeChoices()).Grow().On(change)},
      {Label("", "Schwelle 1"), NumberEdit(controls.threshold1, "V")},
      {Label("", "Schwelle 2"), NumberEdit(controls.threshold2, "V")},
      {box(controls.acts), ComboBox(controls.target, {"A/D Messung", "D/A-Ausgabe", "CT-Messung"})},
      {box({controls.setsOutput, "TTL-Ausgang setzen"}),
       Row({line, ComboBox(controls.level, levels).Grow()})},
      {box({controls.setsLineAtStart, "Bei Messbeginn auf"}),
       ComboBox(controls.levelAtStart, levels)},
      {box(controls.extends), NumberEdit(controls.extraCount, "Werte")},
      {CheckBox(controls.enabledFromStart, "Ab Start freischalten").Span(2)},
  });
  return Group("", controls.title,
               {box(controls.on), Panel(controls.settings, {settings.Spacing(8, 8)})})
      .GrowDown();
}

void EnableTrigger(Form& form, const TriggerControls& controls) {
  const auto checked = [&](const char* box) { return form[box].Checked(); };
  const SignalTriggerType type{form[controls.type].Position()};
  form.SetEnabled({controls.on.name}, checked("CheckBox13"));
  form.SetEnabled({controls.settings}, checked("CheckBox13") && checked(controls.on.name));
  form.SetEnabled({controls.threshold2},
                  type == SignalTriggerType::kWindow || type == SignalTriggerType::kGradientWindow);
  form.SetEnabled({controls.target}, checked(controls.acts.name));
  form.SetEnabled({controls.line, controls.lineArrows, controls.level},
                  checked(controls.setsOutput));
  form.SetEnabled({controls.levelAtStart}, checked(controls.setsLineAtStart));
  form.SetEnabled({controls.extraCount}, checked(controls.extends.name));
}

}  // namespace

Element TriggerPage::Describe() {
  const Handler change = [this] { ComboBox2Change(); };
  const Element general = Row({
      CheckBox("CheckBox13", "Trigger aktivieren").On(change),
      CheckBox("CheckBox14", "Retriggerbar"),
      CheckBox("CheckBox16", "Auf Starttrigger warten"),
      Spring(),
      Row({Label("", "Kanal"), ComboBox("ComboBox10").On([this] { ComboBox10Change(); })}),
  });
  const Element triggers =
      Row({TriggerGroup(kTriggers[0], change), TriggerGroup(kTriggers[1], change)});
  return Page("TabSheet3", "Trigger", {general.Spacing(20, 0), triggers}).Spacing(0, 8);
}

void TriggerPage::Load() {
  Shared::Load(kSharedFields, record_, form_);
  Offer({}, 0);
}

void TriggerPage::Store() {
  Shared::Store(kSharedFields, form_, record_);
  SignalChannelEntry& channel = record_.channels[channels_[position_]];
  for (const TriggerControls& controls : kTriggers) {
    Trigger::Store(FieldsOf(controls), form_, channel.*controls.entry);
  }
}

void TriggerPage::Offer(std::vector<int> channels, int preferred) {
  channels_ = channels.empty() ? std::vector{preferred} : std::move(channels);
  Control& list = form_["ComboBox10"];
  list.SetItems({});
  for (const int channel : channels_) list.AddItem(Concat(channel));
  const auto found = std::ranges::find(channels_, preferred);
  ShowChannelAt(found == channels_.end() ? 0 : found - channels_.begin());
}

void TriggerPage::ComboBox10Change() {
  Control& list = form_["ComboBox10"];
  const int chosen = list.Position();
  // When the texts are refused, the list must go on naming their channel.
  list.SetPosition(position_);
  Store();
  if (chosen >= 0) ShowChannelAt(chosen);
}

void TriggerPage::ShowChannelAt(int position) {
  position_ = position;
  form_["ComboBox10"].SetPosition(position);
  const SignalChannelEntry& channel = record_.channels[channels_[position]];
  for (const TriggerControls& controls : kTriggers) {
    Trigger::Load(FieldsOf(controls), channel.*controls.entry, form_);
    ShowFirstWhereUnset(form_,
                        {controls.type, controls.target, controls.level, controls.levelAtStart});
  }
  ComboBox2Change();
}

void TriggerPage::ComboBox2Change() {
  for (const TriggerControls& controls : kTriggers) EnableTrigger(form_, controls);
}

}  // namespace kx9::dialogs
