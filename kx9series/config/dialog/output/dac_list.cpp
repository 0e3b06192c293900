#include "kx9series/config/dialog/output/dac_list.h"

#include "common/bits.h"
#include "common/text.h"
#include "kx9series/card/card_table.h"
#include "kx9series/card/functions/dsp_parameters.h"
#include "kx9series/card/startup/card_open.h"
#include "kx9series/config/dialog/captions/phrases.h"
#include "kx9series/config/dialog/selection.h"

namespace kx9::driver {
namespace {

constexpr int kMostDacs = 16;

DspWord ReadAnalogOptions(int card) {
  const CardOpening opening(card);
  return DspParamRead(card, parameter::kAnalogOptions).value_or(0);
}

}  // namespace

void RefreshDacList(ui::Form& form) {
  const int card = SelectedBoard(form);
  const DspWord options = ReadAnalogOptions(card);
  const int dacs = CardInfo(card).analogOutputs.count;

  ui::Control& memo = form["Memo1"];
  memo.SetItems({Translate(form, phrase::kDacSettings)});
  if (dacs == 0 || dacs > kMostDacs) return memo.AddItem(Translate(form, phrase::kNoDacs));
  for (int first = 0; first < dacs; first += kOutputsPerRangeGroup) {
    const bool bipolar = IsRangeGroupBipolar(options, first / kOutputsPerRangeGroup);
    memo.AddItem(Concat("DAC ", first, "..", first + kOutputsPerRangeGroup - 1,
                        bipolar ? ": ±10V" : ": 0..10V"));
  }
}

}  // namespace kx9::driver
