/*
 * Describes two alternative panels for a card's D/A converters and fills the one that suits the
 * chosen card. A Tervano card shows its range buttons and the module found in its digital
 * extension. For another card the ranges are read from the card itself through CardAccess, and a
 * failed read turns the rows into disabled dashes.
 */
#include "blockdialogs/output/converter_panels.h"

#include "blockdialogs/card/card_access.h"
#include "blockdialogs/signal_form.h"
#include "common/device/extension_modules.h"
#include "common/text.h"

namespace kx9::dialogs {
namespace {

using namespace ui;

constexpr char kUnknownRange[] = "-";

// Each entry names the five labels of one row, and a row's index is also the number of its range
// group. Reordering the entries would show a group's range beside the wrong outputs.
constexpr struct RangeLabels {
  const char* converter;
  const char* outputs;
  const char* verb;
  const char* range;
  const char* unit;
} kRangeLabels[] = {
    {"Label11", "Label12", "Label13", "Label14", "Label15"},
    {"Label7", "Label8", "Label9", "Label6", "Label10"},
    {"Label16", "Label17", "Label18", "Label19", "Label20"},
    {"Label21", "Label22", "Label23", "Label24", "Label25"},
};

Element RangesGroup() {
  std::vector<Elements> rows;
  for (const RangeLabels& labels : kRangeLabels) {
    // The rows made so far give the first output: with groups of four, the second row reads 4..7.
    const int first = rows.size() * kOutputsPerRangeGroup;
    rows.push_back({Label(labels.converter, "DAC"),
                    Label(labels.outputs, Concat(first, "..", first + kOutputsPerRangeGroup - 1)),
                    Label(labels.verb, "ist konfiguriert für"),
                    Label(labels.range, kUnknownRange).Width(7), Label(labels.unit, "Volt")});
  }
  return Group("RangesGroup", "Ausgangsspannungen", {Grid(rows).Spacing(6, 3)});
}

Element TervanoPanel() {
  const Element range =
      Group("RangeGroup", "Ausgangsspannungsbereich",
            {RadioButton("RadioButton3", "0..10 Volt"), RadioButton("RadioButton4", "± 10 Volt")});
  const Element modules = Group("ModulesGroup", "installierte Module",
                                {CheckBox("Dac16BitModule", "16 Bit D/A-Wandler").ReadOnly(),
                                 CheckBox("CurrentModule", "Stromtransmitter").ReadOnly()});
  return Panel("Panel1", {Row({ConverterGroup("D/A Wandler").GrowDown(), range, modules})});
}

// The answer may be kCardFailure, which ShowRanges must test before it takes any range bits from
// it.
int32_t ReadOutputRanges(int card) {
  CardAccess access;
  access.AcquireCard(card);
  return access.SelectCard(card).ReadSwRegister(parameter::kAnalogOptions);
}

void ShowRanges(Form& form, int outputs, int32_t ranges) {
  for (int group = 0; group < std::ssize(kRangeLabels); ++group) {
    const auto& [converter, numbers, verb, range, unit] = kRangeLabels[group];
    // A group that is only partly present counts as well: 5 outputs in groups of four give (5 - 1)
    // / 4 = 1, so rows 0 and 1 are known.
    const bool known = ranges != kCardFailure && group <= (outputs - 1) / kOutputsPerRangeGroup;
    const bool bipolar = IsRangeGroupBipolar(ranges, group);
    form.SetEnabled({converter, numbers, verb, range, unit}, known);
    form[range].SetText(!known ? kUnknownRange : bipolar ? "±10V" : "0..10V");
  }
}

// The converter's width leaves the user no choice: just the matching button is enabled. With a
// width that is neither, both are disabled and 12 bits is checked.
void ShowWidth(Form& form, uint8_t width) {
  form["RadioButton1"].SetEnabled(width == kWidth12Bit);
  form["RadioButton2"].SetEnabled(width == kWidth16Bit);
  form[width == kWidth16Bit ? "RadioButton2" : "RadioButton1"].SetChecked(true);
}

}  // namespace

Element ConverterPanels() {
  // Either is hidden. The window keeps its size when the other takes its place.
  constexpr int kHeight = 92;
  return Row({RangesGroup().GrowDown(), TervanoPanel()}).Pixels(0, kHeight);
}

void ShowConverters(Form& form, const CardList& cards) {
  const ListedCard& card = cards.Chosen();
  form["Panel1"].SetVisible(card.info.IsTervano());
  form["RangesGroup"].SetVisible(!card.info.IsTervano());
  // For a card the list does not know, the width buttons keep what the block's record put there.
  if (cards.KnowsChosen()) ShowWidth(form, card.info.analogOutputs.width);

  if (card.info.IsTervano()) {
    const DigitalModule module = DigitalModuleOf(card.digitalExtension);
    form["Dac16BitModule"].SetChecked(module == DigitalModule::kDac16Bit);
    form["CurrentModule"].SetChecked(module == DigitalModule::kCurrent);
  } else {
    // With an empty list no card is opened; the failure value stands in and disables the rows.
    ShowRanges(form, card.info.analogOutputs.count,
               cards.IsEmpty() ? kCardFailure : ReadOutputRanges(cards.ChosenNumber()));
  }
}

}  // namespace kx9::dialogs
