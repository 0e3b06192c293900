/*
 * Supplies the groups, buttons and small helpers from which the signal dialogs are put together.
 * The functions return descriptions, and the controls get fixed names by which a dialog later
 * finds them in its form. Handlers passed in are attached to the controls and run when the user
 * acts.
 */
#include "blockdialogs/signal_form.h"

#include <utility>

#include "ui/choices.h"

namespace kx9::dialogs {

using namespace ui;

// The button handlers keep a reference to the form, so it must stay in place as long as they can
// run. OK just calls `confirm`, which has to close the form itself; "Abbrechen" closes it without
// calling `confirm`.
FormDescription SignalForm(Form& form, Elements content, Handler confirm) {
  content.push_back(Row({
      Spring(),
      Button("Button2", "OK").Default().On(std::move(confirm)),
      Button("Button1", "Abbrechen").Cancel().On([&form] { form.Close(); }),
      Button("Button3", "Hilfe").On([&form] { form.ShowHelpIndex(); }),
  }));
  return {.caption = "Signaldefinition",
          .content = Column(std::move(content)).Spacing(0, 8),
          .helpFile = "KX9PAKET.HLP"};
}

Element SignalGroup(Texts kinds, Handler cardChange, Handler kindChange) {
  return Group("", "Signal",
               {Grid({
                   {Label("", "Messkarte"), ComboBox("Messkarte").Grow().On(std::move(cardChange))},
                   {Label("", "Signalart"),
                    ComboBox("Signalart", std::move(kinds)).On(std::move(kindChange))},
               })});
}

// The caller names the mode list, while the edge list is `ComboBox11` in every dialog.
Element ClockGroup(std::string modeList, Element below) {
  const Texts modes = {"interner Takt", "externer Start", "externer Takt"};
  return Group("", "Takt",
               {Grid({
                   {Label("", "Taktart"), ComboBox(std::move(modeList), modes).Grow()},
                   {Label("", "Triggerflanke"), EdgeList("ComboBox11")},
                   {below.Span(2)},
               })});
}

Element ConverterGroup(std::string caption) {
  return Group("ConverterGroup", std::move(caption),
               {RadioButton("RadioButton1", "12 Bit"), RadioButton("RadioButton2", "16 Bit")});
}

// Both buttons need the handler, so it is copied rather than moved.
Element ModulationGroup(Handler click) {
  return Group("ModulationGroup", "Modulation",
               {RadioButton("RadioButton5", "Pulsweite").On(click),
                RadioButton("RadioButton6", "Frequenz").On(click)});
}

// Without a unit the bare edit is returned and `unitName` has no effect.
Element NumberEdit(std::string name, std::string unit, std::string unitName) {
  Element edit = Edit(std::move(name)).Width(10);
  if (unit.empty()) return edit;
  return Row({std::move(edit), Label(std::move(unitName), std::move(unit)).Width(3)}).Spacing(4, 0);
}

// A negative position means no selection; a list that has one keeps it.
void ShowFirstWhereUnset(Form& form, std::initializer_list<std::string_view> lists) {
  for (const std::string_view list : lists) {
    if (form[list].Position() < 0) form[list].SetPosition(0);
  }
}

}  // namespace kx9::dialogs
