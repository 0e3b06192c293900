#include "kx9series/config/dialog/input/design_run.h"

#include <optional>
#include <utility>
#include <vector>

#include "common/filter_design/design_library.h"
#include "common/number_text.h"
#include "common/text.h"
#include "common/win32/message_box.h"
#include "kx9series/config/dialog/captions/phrases.h"
#include "kx9series/config/dialog/input/filter_sheet.h"
#include "ui/form/prompts.h"
#include "ui/preview/preview_window.h"

namespace kx9::driver {
namespace {

class TemporaryCaption {
 public:
  TemporaryCaption(ui::Control& control, std::string caption)
      : control_(control), former_(control.Text()) {
    control_.SetText(std::move(caption));
  }
  ~TemporaryCaption() { control_.SetText(std::move(former_)); }

 private:
  ui::Control& control_;
  std::string former_;
};

DesignRecord DescribedFilter(const ui::Form& form, int32_t rate) {
  // A corner that is left to the design shows a word, which reads as 0.
  const auto integer = [&](const char* edit) -> double { return StrToIntVal(form[edit].Text()); };
  return {
      .frequencyUnit =
          form["RadioButton3"].Checked() ? FrequencyUnit::kHertz : FrequencyUnit::kNormalised,
      .samplingRate = static_cast<double>(rate),
      .corner1 = integer("Edit2"),
      .corner2 = integer("Edit3"),
      .corner3 = integer("Edit16"),
      .corner4 = integer("Edit17"),
      .attenuationUnit =
          form["RadioButton1"].Checked() ? AttenuationUnit::kDecibel : AttenuationUnit::kRipple,
      .passBandAttenuation = integer("Edit18"),
      .stopBandAttenuation = integer("Edit19"),
      .method = DesignMethod{form["ComboBox26"].Position()},
      .response = FilterResponse{form["ComboBox15"].Position()},
      .window = FilterWindow{form["ComboBox27"].Position()},
  };
}

// Enters the order into the record. Nothing, after a message, when there is no filter to show.
std::optional<std::vector<double>> Design(const ui::Form& form, DesignKind kind,
                                          DesignRecord& record) {
  const DesignLibrary library(kDesignLibraryFile);
  if (!library.IsLoaded()) {
    ShowError(Concat(Translate(form, phrase::kLibraryNotLoaded), '(', kDesignLibraryFile, ')'));
    return std::nullopt;
  }
  if (!library.HasEstimateOrder()) {
    ShowError(Translate(form, phrase::kNoEstimateOrder));
    return std::nullopt;
  }
  library.EstimateOrder(kind, record);
  if (record.order < 1 || record.order > kHighestDesignOrder) {
    ShowMessage(Translate(form, phrase::kDesignFailed));
    return std::nullopt;
  }
  if (!IsFilter(kind)) {
    ShowError(Translate(form, phrase::kInvalidFilterKind));
    return std::nullopt;
  }
  if (!library.HasStartDesign()) ShowError(Translate(form, phrase::kNoStartDesign));
  return library.DesignFilter(kind, record).coefficients;
}

}  // namespace

void RunFilterDesign(ui::Form& form, std::string& rateText) {
  rateText = ui::InputBox(Translate(form, phrase::kEnterRate), Translate(form, phrase::kWhichRate),
                          rateText);
  const int32_t rate = StrToIntVal(rateText);
  const TemporaryCaption busy(form["Button3"], Translate(form, phrase::kCalculating));
  form.Repaint();

  const DesignKind kind = SelectedFilterKind(form);
  DesignRecord record = DescribedFilter(form, rate);
  if (const auto coefficients = Design(form, kind, record)) {
    ui::TPreviewGraph({kind, rate, record, *coefficients}).ShowModal();
  }
}

}  // namespace kx9::driver
