#include "kx9series/config/dialog/input/range_sheet.h"

#include <algorithm>

#include "common/device/extension_modules.h"
#include "kx9series/card/card_table.h"
#include "kx9series/config/dialog/captions/phrases.h"
#include "kx9series/config/dialog/selection.h"
#include "kx9series/settings/setup_values.h"

namespace kx9::driver {
namespace {

constexpr int32_t kAmplifierSteps = 4;

bool OffersRanges(const ui::Form& form) {
  return CardSettings(SelectedBoard(form)).HasChannelRanges();
}

ui::Texts Choices(const ui::Form& form) {
  if (OffersRanges(form)) {
    return {"± 10 V", "0..10 V", "± 5 V", "0..5 V", "± 2,5 V", "0..2,5 V", "± 1,25 V", "0..1,25 V"};
  }
  switch (AnalogModuleOf(CardSetup(SelectedBoard(form)).amplifierCodes)) {
    case AnalogModule::kPgaType0: return {"1x Gain", "2x Gain", "4x Gain", "8x Gain"};
    case AnalogModule::kPgaType1: return {"1x Gain", "10x Gain", "100x Gain", "1000x Gain"};
    default: return {"1x Gain"};
  }
}

}  // namespace

void ListRanges(ui::Form& form) {
  ui::Control& list = form["cbADInputRange"];
  if (const ui::Texts choices = Choices(form); choices != list.Items()) list.SetItems(choices);
  SetRangeCaptions(form);
}

void SetRangeCaptions(ui::Form& form) {
  const bool ranges = OffersRanges(form);
  form["TabSheet1"].SetText(Translate(form, ranges ? phrase::kInputRange : phrase::kGainSheet));
  form["Label47"].SetText(Translate(form, ranges ? phrase::kInputRange : phrase::kGain));
}

// Each range is listed twice: bipolar, then unipolar.
void LoadRange(const TInputChannelConfig& channel, ui::Form& form) {
  const int step = std::clamp(channel.PGA, -1, kAmplifierSteps);
  form["cbADInputRange"].SetPosition(OffersRanges(form) ? 2 * step + (channel.Bip == 0) : step);
}

void StoreRange(const ui::Form& form, TInputChannelConfig& channel) {
  const int position = form["cbADInputRange"].Position();
  if (position < 0) return;
  channel.PGA = OffersRanges(form) ? position / 2 : position;
  channel.Bip = OffersRanges(form) ? 1 - position % 2 : 1;
}

}  // namespace kx9::driver
