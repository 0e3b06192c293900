#include "blockdialogs/input/configure_input.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "blockdialogs/input/channel_pages.h"
#include "blockdialogs/input/channel_settings.h"
#include "blockdialogs/input/corrections.h"
#include "blockdialogs/number_formats.h"
#include "blockdialogs/signal_form.h"
#include "common/device/extension_modules.h"

namespace kx9::dialogs {
namespace {

using namespace ui;

constexpr int kTerminalsPage = 0;

constexpr std::string_view kOversamplingModels[] = {
    "fennPCI/16/20",  "fennPCI/HS/16/20", "fennPCI/HS",    "fennPCI/HS_1",
    "QV_RX-8 PCI/HS", "QV_RX-16 PCI/HS",  "QV_RX-8 PCI/F", "QV_RX-16 PCI/F",
    "ZO/Count8/HS",   "ZO/Count16/HS",    "TERVANO/PCI",   "TERVANO/USB",
};

// What holds for all channels, apart from the triggers.
using Block = Binding<InputSignalDefinition>;
const Block kBlockFields[] = {
    Block::Position("Signalart", &InputSignalDefinition::kind),
    Block::Position("ComboBox1", &InputSignalDefinition::clockMode),
    Block::Position("ComboBox11", &InputSignalDefinition::triggerEdge),
    Block::Flag("CheckBox15", &InputSignalDefinition::continueTimeScale),
    Block::Choice("RadioButton1", "RadioButton2", &InputSignalDefinition::adWidth),
    Block::Position("RadioGroup1", &InputSignalDefinition::counterResolution),
    Block::Position("Flanke", &InputSignalDefinition::counterEdge),
    Block::Number("Edit2", &InputSignalDefinition::counterPreset, Integer()),
    Block::Flag("CheckBox21", &InputSignalDefinition::filtersActive),
    Block::Flag("CheckBox22", &InputSignalDefinition::fftActive),
    Block::Position("ComboBox19", &InputSignalDefinition::fftPointsIndex),
};

int ChannelCount(const ListedCard& card, InputSignalKind kind) {
  const bool extended = AnalogModuleOf(card.analogExtension) == AnalogModule::kChannels32;
  const int analogInputs = card.info.analogInputs.count + (extended ? kSmallModuleInputs : 0);
  switch (kind) {
    case InputSignalKind::kAnalogSingleEnded: return analogInputs;
    case InputSignalKind::kAnalogDifferential: return analogInputs / 2;
    case InputSignalKind::kDigital: return card.info.ttlLines.count;
    default: return card.info.counters.count;
  }
}

}  // namespace

TConfigureInput::TConfigureInput(InputSignalDefinition& blockRecord)
    : blockRecord_(blockRecord), record_(blockRecord) {
  Block::Load(kBlockFields, record_, form_);
  ShowFirstWhereUnset(form_, {"Signalart", "Flanke", "ComboBox1", "ComboBox11"});
  shownCard_ = form_["Messkarte"].Position();
  shownKind_ = form_["Signalart"].Position();
  for (int channel = 0; channel < kInputSignalChannels; ++channel) {
    channels_.SetSelected(channel, record_.selected[channel] == 1);
  }
  LoadChannelSettings(record_, channels_.Current(), form_);
  triggers_.Load();
  MesskarteChange();
}

FormDescription TConfigureInput::Describe() {
  const Texts kinds = {"Analog Ein SingleEnded", "Analog Ein Differenz", "Digital Ein ",
                       "Impulszähler",           "Frequenzmessung",      "Periodendauerzähler",
                       "Pulsbreitenzähler",      "Up/Down-Zähler",       "Inkrementalzähler"};
  const Element head = Row({
      SignalGroup(
          kinds,
          [this] {
            FollowChoice("Messkarte", shownCard_);
            MesskarteChange();
          },
          [this] {
            FollowChoice("Signalart", shownKind_);
            SignalartChange();
          }),
      ClockGroup("ComboBox1", CheckBox("CheckBox15", "Zeitskala weiterzählen")),
      ConverterGroup("A/D Wandler"),
  });
  const Element buttons = ChannelButtons::Describe(kInputSignalChannels,
                                                   [this](int channel) { SelectChannel(channel); });
  const Element terminals = Page("TabSheet1", "Klemmstellen", {buttons, ChannelPages(form_)});
  const Element pages = Pages("PageControl1", {terminals.Spacing(0, 8), triggers_.Describe()})
                            .AllowsPage([this](int position) { return AllowsPage(position); })
                            .On([this] { PageControl1Change(); });
  return SignalForm(form_, {head, pages}, [this] { Button2Click(); });
}

void TConfigureInput::MesskarteChange() {
  const CardInfoHead& card = cards_.Chosen().info;
  form_["Oversampling"].SetEnabled(std::ranges::count(kOversamplingModels, card.modelName.View()));
  form_["RadioGroup2"].SetEnabled(!card.IsTervano());
  OfferConverterWidths(card);
  SignalartChange();
}

// Only a Tervano card can carry both converters, and leave the choice to the user. For a card
// that could not be read the block keeps its width.
void TConfigureInput::OfferConverterWidths(const CardInfoHead& card) {
  const uint8_t width = card.analogInputs.width;
  const bool mayHaveBoth = card.IsTervano() || !cards_.KnowsChosen();
  const bool has12Bit = width != kWidth16Bit;
  const bool has16Bit = mayHaveBoth ? width != kWidth12Bit : !has12Bit;
  form_["RadioButton1"].SetEnabled(has12Bit);
  form_["RadioButton2"].SetEnabled(has16Bit);
  if (has12Bit != has16Bit) form_[has12Bit ? "RadioButton1" : "RadioButton2"].SetChecked(true);
}

void TConfigureInput::SignalartChange() {
  channels_.SetAvailableCount(ChannelCount(cards_.Chosen(), ChosenKind()));
  ShowControlsOfKind(form_, ChosenKind());
  if (!AllowsPage(form_["PageControl1"].Position())) {
    form_["PageControl1"].SetPosition(kTerminalsPage);
  }
  PageControl1Change();
}

// Another card or kind lists other channels on the trigger page, or takes the page away, so the
// texts that it shows are stored first. When one is refused, the list must go on naming what the
// controls are set up for.
void TConfigureInput::FollowChoice(std::string_view list, int& shown) {
  Control& choices = form_[list];
  const int chosen = choices.Position();
  choices.SetPosition(shown);
  triggers_.Store();
  choices.SetPosition(chosen);
  shown = chosen;
}

void TConfigureInput::SelectChannel(int channel) {
  if (channel == channels_.Current()) {
    channels_.SetSelected(channel, !channels_.IsSelected(channel));
    return;
  }
  StoreChannelSettings(form_, record_, channels_.Current());
  LoadChannelSettings(record_, channel, form_);
  channels_.SetCurrent(channel);
}

// Only analog channels have triggers. A text that is no number keeps the trigger page in front.
bool TConfigureInput::AllowsPage(int position) {
  triggers_.Store();
  return position == kTerminalsPage || IsAnalog(ChosenKind());
}

void TConfigureInput::PageControl1Change() {
  std::vector<int> inUse;
  for (int channel = 0; channel < kInputSignalChannels; ++channel) {
    if (IsInUse(channel)) inUse.push_back(channel);
  }
  triggers_.Offer(inUse, channels_.Current());
}

// On a PC without cards a block keeps the channels that it was given elsewhere.
bool TConfigureInput::IsInUse(int channel) const {
  return channels_.IsSelected(channel) && (channels_.IsAvailable(channel) || cards_.IsEmpty());
}

void TConfigureInput::Button2Click() {
  // Whatever can refuse a text comes first, for the user may go on editing.
  const int shown = channels_.Current();
  Block::Store(kBlockFields, form_, record_);
  StoreChannelSettings(form_, record_, shown);
  triggers_.Store();

  CorrectUnits(record_.filters[shown]);
  CorrectLimits(record_.pwms[shown]);
  for (int channel = 0; channel < kInputSignalChannels; ++channel) {
    record_.selected[channel] = IsInUse(channel);
    record_.channels[channel].gain = record_.channels[shown].gain;
    record_.channels[channel].range = record_.channels[shown].range;
  }
  record_.card = cards_.ChosenNumber();
  record_.confirmed = 1;
  blockRecord_ = record_;
  form_.Close();
}

}  // namespace kx9::dialogs
