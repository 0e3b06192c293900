#include "kx9series/config/dialog/input/filter_sheet.h"

#include "kx9series/config/dialog/number_formats.h"
#include "ui/choices.h"

namespace kx9::driver {
namespace {

constexpr char kComputed[] = "BERECHNET";

bool ComputesFourthCorner(DesignKind kind, FilterResponse response) {
  return kind == DesignKind::kIir && response >= FilterResponse::kBandPass;
}

}  // namespace

DesignKind SelectedFilterKind(const ui::Form& form) {
  return DesignKind{form["ComboBox16"].Position()};
}

void ListDesignMethods(ui::Form& form, DesignKind kind) {
  ui::Control& methods = form["ComboBox26"];
  if (kind == DesignKind::kFir) {
    methods.SetItems({"Fenstermethode", "FFT-Methode", "Remez-Methode"});
  } else if (kind == DesignKind::kIir) {
    methods.SetItems(ui::IirMethodChoices());
  } else {
    return;
  }
  methods.SetPosition(0);
  form.SetEnabled({"Label51", "ComboBox27"}, kind == DesignKind::kFir);
}

void LoadFourthCorner(const TInputChannelConfig& channel, ui::Form& form) {
  if (ComputesFourthCorner(channel.FltMds, channel.FltArt)) {
    form["Edit17"].SetText(kComputed);
  } else {
    IntegerFormat().Show(channel.Frq3, form["Edit17"]);
  }
}

void StoreFourthCorner(const ui::Form& form, TInputChannelConfig& channel) {
  const bool computed = ComputesFourthCorner(channel.FltMds, channel.FltArt);
  channel.Frq3 = computed ? 0 : IntegerFormat().Value(form["Edit17"]);
}

void UpdateFourthCorner(ui::Form& form, std::string& saved) {
  const bool computed =
      ComputesFourthCorner(SelectedFilterKind(form), FilterResponse{form["ComboBox15"].Position()});
  ui::Control& corner = form["Edit17"];
  if (computed) {
    saved = corner.Text();
    corner.SetText(kComputed);
  } else if (corner.Text() == kComputed) {
    corner.SetText(saved);
  }
  corner.SetEnabled(!computed);
}

}  // namespace kx9::driver
