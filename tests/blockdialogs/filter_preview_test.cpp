// The filter preview of the input block's dialog.
#include "common/filter_design/design_library.h"
#include "sim/fltcalc/fltcalc.h"
#include "tests/blockdialogs/dialog_test.h"

namespace kx9::sim {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Opens the filter preview from the input dialog, answers the box that asks for a sampling rate,
// and checks either the drawn window or the message that replaces it. The design itself comes from
// a simulated FLTCALC.DLL, which is there only while a Fltcalc object exists and which records the
// calls it gets. The dialog is always cancelled, so one record serves several previews in a test.
constexpr char kEntryPointMissing[] =
    "Fehler: Prozedureinsprung StartDesign konnte nicht gefunden werden";

class FilterPreviewTest : public DialogTest {
 protected:
  // A filter that can be designed; the tests spoil one thing at a time.
  FilterPreviewTest() {
    machine.Plug(kFenn);
    filter = {.window = 2, .corner1 = 100, .corner2 = 200, .attenuation1 = 40, .attenuation2 = 3};
  }

  // The scripts answer the windows in the order they open, first the input box and then, if the
  // design succeeds, the preview.
  void Preview(std::vector<Script> scripts) {
    Look(record, [&](Window& dialog) {
      dialog.Reach("SpeedButton65");
      Operate([&] { dialog.Click("SpeedButton65"); }, scripts);
    });
  }

  // The messages of a preview that does not get as far as its window.
  Texts Refusal(const std::string& rate = "1000") {
    Preview({AnswerInputBox(rate)});
    return TakeBoxes();
  }

  InputSignalDefinition record = DefaultInputSignal();
  // Refers into the record above, so a change here is what the next preview starts from.
  SignalFilterEntry& filter = record.filters[0];
};

TEST_F(FilterPreviewTest, DrawsTheFilterThatARunWouldDesign) {
  const Fltcalc fltcalc(machine.hostFolder);
  for (const int filterClass : {0, 1}) {
    filter.filterClass = filterClass;
    Preview({AnswerInputBox("2000"), [&](Window& preview) {
               // The library must be let go before the preview is shown, not when it closes.
               EXPECT_FALSE(fltcalc.IsLoaded());
               EXPECT_TRUE(preview.ShowsColour("Image1", RGB(255, 0, 0)));
               preview.CloseBySystemMenu();
             }});
    // Each pass adds one design, so class 0 is found at index 0 and class 1 at index 1.
    const DesignCall call = fltcalc.Designs().at(filterClass);
    EXPECT_EQ(call.kind, DesignKind{filterClass});
    // The first attenuation, 40, belongs to the stop band and the second, 3, to the pass band. The
    // order is copied from the call itself and so is not checked.
    EXPECT_THAT(Differences(call.filter, {.samplingRate = 2000,
                                          .corner1 = 100,
                                          .corner2 = 200,
                                          .passBandAttenuation = 3,
                                          .stopBandAttenuation = 40,
                                          .order = call.filter.order,
                                          .window = FilterWindow::kHamming}),
                IsEmpty());
  }
  EXPECT_THAT(TakeBoxes(), IsEmpty());
}

TEST_F(FilterPreviewTest, RefusesWhatItCannotDesign) {
  // No library exists yet, so these messages also show that the rate is checked before the library
  // is loaded.
  EXPECT_THAT(Refusal("abc"), ElementsAre("Fehler: Ungültige Frequenz angegeben (abc)"));
  EXPECT_THAT(Refusal("0"), ElementsAre("Fehler: Ungültige Frequenz angegeben (0)"));
  EXPECT_THAT(Refusal(), ElementsAre("Fehler: DLL FLTCALC.DLL konnte nicht geladen werden"));

  Fltcalc fltcalc(machine.hostFolder);
  fltcalc.AnswerOrder(0);
  EXPECT_THAT(
      Refusal(),
      ElementsAre("Achtung: Ordnung ist Null\r\nFilter mit diesem Parameter nicht möglich"));
  // An order this large asks for more memory than can be had, which must end in a message too.
  fltcalc.AnswerOrder(INT32_MAX);
  EXPECT_THAT(Refusal(), ElementsAre("Fehler: Kein Speicher verfügbar"));
  fltcalc.AnswerOrder(4);
  fltcalc.RemoveEntryPoint(kStartDesignName);
  EXPECT_THAT(Refusal(), ElementsAre(kEntryPointMissing));

  // The entry point is still gone and the class stays wrong below, so each new message also shows
  // which check comes first.
  filter.filterClass = 2;
  EXPECT_THAT(Refusal(), ElementsAre("Fehler: Ungültiger Filtertyp angegeben"));
  filter.corner2 = 200.5;
  EXPECT_THAT(Refusal(), ElementsAre("Fehler: Ungültiger Datentyp oder Parameter"));
  // None of the refusals may leave the library loaded.
  EXPECT_FALSE(fltcalc.IsLoaded());
}

}  // namespace
}  // namespace kx9::sim
