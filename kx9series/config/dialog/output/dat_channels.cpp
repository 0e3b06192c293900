#include "kx9series/config/dialog/output/dat_channels.h"

#include <optional>

#include "common/number_text.h"
#include "common/text.h"
#include "common/win32/message_box.h"
#include "kx9series/config/dialog/captions/phrases.h"
#include "kx9series/config/dialog/selection.h"
#include "kx9series/signals/dat_header.h"
#include "ui/form/prompts.h"

namespace kx9::driver {
namespace {

std::optional<TDATItems> ReadChannels(const ui::Form& form) {
  const std::string path = form["edtDFS_DataFileName"].Text();
  return path.empty() ? std::nullopt : DatHeaderRead(path);
}

// The file may have changed since its channels were listed.
std::optional<TDATItem> SelectedChannel(const ui::Form& form, const char* list) {
  const int position = form[list].Position();
  const TDATItems channels = ReadChannels(form).value_or(TDATItems{});
  if (position < 0 || position >= std::ssize(channels)) return std::nullopt;
  return channels[position];
}

void FillLists(ui::Form& form, const TDATItems& channels, int32_t selected) {
  ui::Texts names;
  for (const TDATItem& channel : channels) names.push_back(channel.name);
  form["cbbDFS_DataChannelName"].SetItems(names);
  form["cbbDFS_DataChannelName"].SetPosition(selected);
  form["ComboBox18"].SetItems(names);
  form["ComboBox18"].SetPosition(0);
}

}  // namespace

void ListDatChannels(ui::Form& form, int32_t selected) {
  if (const auto channels = ReadChannels(form)) FillLists(form, *channels, selected);
}

void ChooseDatFile(ui::Form& form) {
  if (const auto file = ui::ChooseFile({.filter = "DIAdem DAT file (*.DAT)|*.DAT"})) {
    form["edtDFS_DataFileName"].SetText(*file);
  }
  if (SelectedOutputKind(form) != OutputKind::kAnalogFunction) return;
  const TDATItems channels = ReadChannels(form).value_or(TDATItems{});
  FillLists(form, channels, 0);
  form["edtOFG_NumberOfValues"].SetText(Concat(channels.empty() ? 0 : channels.back().valueCount));
}

void ShowDatValueCount(ui::Form& form) {
  const auto channel = SelectedChannel(form, "cbbDFS_DataChannelName");
  form["edtDFS_DataChannelNumberOfValues"].SetText(Concat(channel ? channel->valueCount : 0));
}

void TakeTimeBase(ui::Form& form) {
  const auto reference = SelectedChannel(form, "ComboBox18");
  if (!reference) return;
  if (!reference->IsImplicit()) return ShowMessage(Translate(form, phrase::kExplicitChannel));

  // An implicit channel's factor is the step from one value to the next.
  const double rate = reference->factor == 0 ? 1 : 1 / reference->factor;
  if (!Ask(Translate(form, phrase::kSetFrequency) + FormatFixed(rate, 8, 2) + " Hz")) return;
  form["edtOFG_SampleRate"].SetText(FormatFixed(rate, 8, 0));
  form["edtOFG_NumberOfValues"].SetText(Concat(reference->valueCount));
}

}  // namespace kx9::driver
