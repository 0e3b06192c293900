// The page "Trigger": what starts and stops a measurement, for one input channel at a time.

#include <cstdint>

#include "kx9series/config/dialog/descriptions.h"
#include "kx9series/config/dialog/input/input_pages.h"
#include "kx9series/config/dialog/input/trigger_controls.h"
#include "ui/choices.h"

namespace kx9::driver {

using namespace ui;

namespace {

struct TriggerWording {
  const char* group;
  const char* active;
  const char* verb;
};

Element Stepped(const SteppedControl& names) {
  return WithArrows(Edit(names.edit).Grow(), names.arrows, 0, INT32_MAX);
}

// The words stand right before the list that continues their sentence.
Element LeadIn(const LevelControl& names, std::string words) {
  return Row({Spring(), Label(names.before, std::move(words))}).Spacing(0, 0);
}

Element Level(const LevelControl& names) {
  return Row({ComboBox(names.list, {"Low", "High"}).Grow(), Label(names.after, "setzen")});
}

Element TriggerGroup(const TriggerControls& names, const TriggerWording& wording,
                     const Handler& change) {
  const Element kind = ComboBox(names.kind, TriggerTypeChoices());
  const Element target =
      ComboBox(names.target.control, {"A/D-Messung", "D/A-Ausgabe", "CT-Messung", "keine Messung"});
  const Element fields = Grid({
      {CheckBox(names.active, wording.active).On(change), kind.Grow().On(change),
       Label(names.target.label, wording.verb), target.Grow().On(change)},
      {Label(names.threshold1.label, "Schwellwert 1"), Edit(names.threshold1.control),
       Label(names.threshold2.label, "Schwellwert 2"), Edit(names.threshold2.control)},
      {CheckBox(names.armedFromStart, "Trigger ab Start").Span(2)},
      {CheckBox(names.setsTtlBit, "TTL-Bit setzen"),
       Row({Label(names.terminal.label, "Klemmstelle"), Stepped(names.terminal)}),
       LeadIn(names.firedLevel, "auf"), Level(names.firedLevel)},
      {LeadIn(names.startLevel, "Bit bei Messbeginn auf").Span(3), Level(names.startLevel)},
  });
  return Group("", wording.group, {fields.Spacing(12, 5)});
}

Elements ExtraValues(const TriggerControls& names, std::string caption) {
  return {Label(names.extraValuesHeading, "Pre-/Postwerte"),
          Label(names.extraValues.label, std::move(caption)), Stepped(names.extraValues)};
}

}  // namespace

Element DescribeTriggerPage(InputPages& inputs) {
  const Handler change = [&] { inputs.TriggerChange(); };
  const Element channel = Column({
      Label("Label57", "Einstellungen für Kanal").Bold(),
      ListBox("ListBox2").Width(30).On([&] { inputs.ListBox2Click(); }),
      Row({Label("Label92", "Kanal ist"), CheckBox("CheckBox26", "retriggerbar")}),
  });
  const Element general = Column({
      Label("Label73", "Generelle Einstellungen").Bold(),
      CheckBox("CheckBox27", "Eingestellte Trigger aktivieren").On(change),
      CheckBox("CheckBox4", "Warten auf Starttrigger"),
      CheckBox("CheckBox5", "Nulldaten senden").Disabled(),
      Grid(
          {ExtraValues(kStartTrigger, "Starttrigger:"), ExtraValues(kStopTrigger, "Stoptrigger:")}),
  });
  return Page("TriggerPage", "Trigger",
              {Row({channel, general}).Spacing(24, 0),
               TriggerGroup(kStartTrigger, {"Start", "Starttrigger", "startet"}, change),
               TriggerGroup(kStopTrigger, {"Stop", "Stoptrigger", "stoppt"}, change)})
      .Spacing(0, 10);
}

}  // namespace kx9::driver
