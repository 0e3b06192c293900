#include "blockdialogs/channel_buttons.h"

#include "common/text.h"

namespace kx9::dialogs {
namespace {

using namespace ui;

constexpr int kButtonsPerRow = 16;
constexpr const char* kRowCaptions[] = {"0..15", "16-31", "32..47", "48..63"};

std::string ButtonName(int channel) { return Concat("SpeedButton", channel + 1); }

}  // namespace

Element ChannelButtons::Describe(int count, std::function<void(int channel)> onClick) {
  std::vector<Elements> rows;
  for (int channel = 0; channel < count; ++channel) {
    if (channel % kButtonsPerRow == 0) {
      rows.push_back({Label("", kRowCaptions[rows.size()]).Width(8)});
    }
    rows.back().push_back(
        ToolButton(ButtonName(channel), Concat(channel)).Grow().On([=] { onClick(channel); }));
  }
  const Element current = Row({
      Row({Label("", "Kanal").Bold(), Label("ChannelLabel", "0").Bold().Width(3)}).Spacing(4, 0),
      Spring(),
      Label("", "Der erste Klick zeigt einen Kanal, der zweite wählt ihn aus (rot) oder ab."),
  });
  return Column({Grid(rows).Spacing(2, 2), current});
}

void ChannelButtons::SetCurrent(int channel) {
  current_ = channel;
  form_["ChannelLabel"].SetText(Concat(channel));
}

void ChannelButtons::SetAvailableCount(int available) {
  for (int channel = 0; channel < count_; ++channel) {
    ButtonOf(channel).SetEnabled(channel < available);
  }
}

Control& ChannelButtons::ButtonOf(int channel) const { return form_[ButtonName(channel)]; }

}  // namespace kx9::dialogs
