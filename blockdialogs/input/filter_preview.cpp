#include "blockdialogs/input/filter_preview.h"

#include <optional>
#include <stdexcept>

#include "common/filter_design/design_library.h"
#include "common/number_text.h"
#include "common/text.h"
#include "common/win32/message_box.h"
#include "ui/form/prompts.h"
#include "ui/preview/preview_window.h"

namespace kx9::dialogs {
namespace {

// What is thrown here ends the preview; the form shows it in an error box.
using Refusal = std::runtime_error;

constexpr char kEntryPointMissing[] =
    "Fehler: Prozedureinsprung StartDesign konnte nicht gefunden werden";

int32_t AskRate() {
  const std::string text = ui::InputBox(
      "Abtastrate eingeben", "Mit welcher Abtastrate pro AD-Kanal wird gemessen?", "1000");
  const int32_t rate = ParseInteger(text).value_or(0);
  if (rate <= 0) throw Refusal(Concat("Fehler: Ungültige Frequenz angegeben (", text, ")"));
  return rate;
}

double WholeNumber(const ui::Control& edit) {
  if (const std::optional<int32_t> number = ParseInteger(edit.Text())) return *number;
  throw Refusal("Fehler: Ungültiger Datentyp oder Parameter");
}

// The attenuations are paired as the block package pairs them in a run.
DesignRecord ReadDesign(const ui::Form& form, int32_t rate) {
  const bool inHertz = form["RadioGroup4"].Position() == 0;
  const bool inDecibels = form["RadioGroup3"].Position() == 0;
  return {
      .frequencyUnit = inHertz ? FrequencyUnit::kHertz : FrequencyUnit::kNormalised,
      .samplingRate = static_cast<double>(rate),
      .corner1 = WholeNumber(form["Edit1"]),
      .corner2 = WholeNumber(form["Edit9"]),
      .corner3 = WholeNumber(form["Edit10"]),
      .corner4 = WholeNumber(form["Edit13"]),
      .attenuationUnit = inDecibels ? AttenuationUnit::kDecibel : AttenuationUnit::kRipple,
      .passBandAttenuation = WholeNumber(form["Edit15"]),
      .stopBandAttenuation = WholeNumber(form["Edit14"]),
      .method = DesignMethod{form["ComboBox16"].Position()},
      .response = FilterResponse{form["ComboBox15"].Position()},
      .window = FilterWindow{form["ComboBox17"].Position()},
  };
}

// Writes the order into the record. Without an order there are no coefficients.
std::vector<double> Design(DesignKind kind, DesignRecord& record) {
  const DesignLibrary library(kDesignLibraryFile);
  if (!library.IsLoaded()) {
    throw Refusal(Concat("Fehler: DLL ", kDesignLibraryFile, " konnte nicht geladen werden"));
  }
  if (!IsFilter(kind)) {
    throw Refusal("Fehler: Ungültiger Filtertyp angegeben");
  }
  if (!library.HasEstimateOrder()) ShowError(kEntryPointMissing);
  library.EstimateOrder(kind, record);
  if (record.order < 1) {
    ShowInformation("Achtung: Ordnung ist Null\r\nFilter mit diesem Parameter nicht möglich");
  }
  if (record.order > kHighestDesignOrder) throw Refusal("Fehler: Kein Speicher verfügbar");
  if (!library.HasStartDesign()) throw Refusal(kEntryPointMissing);
  return library.DesignFilter(kind, record).coefficients;
}

}  // namespace

void SpeedButton65Click(const ui::Form& form) {
  const int32_t rate = AskRate();
  const DesignKind kind{form["ComboBox14"].Position()};
  DesignRecord design = ReadDesign(form, rate);
  const std::vector<double> coefficients = Design(kind, design);
  if (coefficients.empty()) return;
  ui::TPreviewGraph({.kind = kind, .rate = rate, .design = design, .coefficients = coefficients})
      .ShowModal();
}

}  // namespace kx9::dialogs
