// The filter sheet's preview, with a design library that works and with one that does not.

#include "common/filter_design/design_library.h"
#include "sim/fltcalc/fltcalc.h"
#include "tests/kx9series/config/dialog/dialog_test.h"

namespace kx9::sim {
namespace {

class DesignRun : public DialogTest {
 protected:
  DesignRun() {
    Install({kFenn});
    channels = {{"Kanal", 0}};
    ConfigureInputs("Analog_In", {"FltArt=2|", "FltPrm0=3|", "Frq0=500|", "Frq1=1000|",
                                  "Frq2=2000|", "Frq3=2500|", "Dldmpf=1|", "Spdmpf=40|"});
  }

  static void LookAtPreview(Window& preview) {
    EXPECT_TRUE(preview.ShowsColour("Image1", RGB(255, 0, 0)));
    preview.CloseBySystemMenu();
  }

  // The click does not return until the windows it opens are closed, so their scripts are handed
  // over beforehand, in the order of appearance. Whether the run succeeds or fails, the caption
  // has to be restored and the library unloaded.
  void Run(Window& dialog, std::vector<Script> windows) {
    dialog.Reach("Button3");
    Operate([&] { dialog.Click("Button3"); }, std::move(windows));
    EXPECT_EQ(dialog.Text("Button3"), "Preview");
    EXPECT_FALSE(fltcalc.IsLoaded());
  }

  Fltcalc fltcalc{machine.hostFolder};
};

TEST_F(DesignRun, DesignsWhatTheSheetShowsAtTheRememberedRate) {
  Edit(Inputs(), [&](Window& dialog) {
    Run(dialog, {AnswerInputBox(std::nullopt), [&](Window& preview) {
                   EXPECT_EQ(dialog.Text("Button3"), "... wird berechnet ...");
                   LookAtPreview(preview);
                 }});
    dialog.Choose("ComboBox16", "IIR-Filter");
    dialog.Choose("ComboBox15", "Bandsperre");
    Run(dialog, {AnswerInputBox("9000 Hz"), LookAtPreview});
    // The dialog is still open and FltMds still has its old value, so the preview must have taken
    // the filter from the controls and not from the stored settings.
    EXPECT_EQ(Stored(Inputs(), "FltMds", 1), "0|");
  });
  // This is a new dialog with no rate entered. It has to design with the 9000 of the previous one
  // and with the filter that OK has stored by now.
  Edit(Inputs(), [&](Window& dialog) { Run(dialog, {AnswerInputBox({}), LookAtPreview}); });

  Texts designs;
  for (const DesignCall& call : fltcalc.Designs()) {
    const DesignRecord record = call.filter;
    std::string numbers = Concat(int(call.kind), int(record.response), int(record.window));
    for (const double number :
         {record.samplingRate, record.corner1, record.corner2, record.corner3, record.corner4,
          record.passBandAttenuation, record.stopBandAttenuation}) {
      numbers += Concat(' ', int(number));
    }
    designs.push_back(numbers);
  }
  // The leading digits are kind, response and window, followed by the rate, four corners and two
  // attenuations. The last two designs have 0 as their fourth corner although Frq3 is set to 2500.
  EXPECT_THAT(designs,
              ElementsAre("023 10000 500 1000 2000 2500 1 40", "133 9000 500 1000 2000 0 1 40",
                          "133 9000 500 1000 2000 0 1 40"));
}

// The faults pile up, as nothing that was removed from the library is put back. Each run must
// therefore fail at its new fault before it gets to an older one, and adds one box to the list
// below. The missing start entry is reported, yet the preview still opens.
TEST_F(DesignRun, EachFailureHasItsMessage) {
  const Script cancel = AnswerInputBox(std::nullopt);
  Edit(Inputs(), [&](Window& dialog) {
    Run(dialog, {AnswerInputBox("schnell")});
    fltcalc.RemoveEntryPoint(kStartDesignName);
    Run(dialog, {AnswerInputBox("10000"), LookAtPreview});
  });
  // Without a filter kind the library cannot estimate an order, unless it is told one.
  ConfigureInputs("Analog_In", {"FltMds=2|"});
  Edit(Inputs(), [&](Window& dialog) {
    Run(dialog, {cancel});
    fltcalc.AnswerOrder(8);
    Run(dialog, {cancel});
    fltcalc.RemoveEntryPoint(kEstimateOrderName);
    Run(dialog, {cancel});
    machine.hostFolder.Write(kDesignLibraryFile, "no library");
    Run(dialog, {cancel});
  });
  EXPECT_THAT(
      TakeBoxes(),
      ElementsAre("Achtung: Fehler bei Filterberechnung",
                  "Fehler: Prozedureinsprung konnte nicht gefunden werden",
                  "Achtung: Fehler bei Filterberechnung", "Fehler: Ungültiger Filtertyp angegeben",
                  "Fehler: Prozedureinsprungspunkt nicht gefunden (FLTCALC.DLL)",
                  "Fehler: DLL konnte nicht geladen werden (FLTCALC.DLL)"));
}

}  // namespace
}  // namespace kx9::sim
