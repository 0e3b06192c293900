/*
 * Keeps the one hardware dialog and runs it for a request from the host. CreateHardwareDialog has
 * to come first, since a request without a dialog returns with nothing changed. The kind of the
 * subject decides what is shown, the host's channel lists become lists of names, and the chosen
 * board and type go back into the same subject.
 */
#include "kx9series/config/dialog/dialog_command.h"

#include <memory>
#include <span>

#include "common/short_string.h"
#include "kx9series/config/dialog/hardware_dialog.h"
#include "kx9series/settings/dialog_model.h"

namespace kx9::driver {
namespace {

std::unique_ptr<THWDialog> hardwareDialog;

// A missing list, missing entries or a count of 0 or less gives an empty span, so the loops need
// no checks. The count is tested before the cast, which would turn -1 into a huge size.
std::span<const HostChannelEntry> EntriesOf(const HostChannelList* list) {
  if (list == nullptr || list->entries == nullptr || list->count <= 0) return {};
  return {list->entries, static_cast<size_t>(list->count)};
}

// Also those channels that the dialog does not list get their numbers into the map.
ui::Texts TakeInputChannels(const HostChannelList* list) {
  std::vector<NamedChannel>& map = HardwareDialogModel().channelNameMap;
  // The map lives in the shared model, so the channels of the previous request have to go first.
  map.clear();
  ui::Texts listed;
  for (const HostChannelEntry& entry : EntriesOf(list)) {
    map.push_back({std::string(FieldText(entry.name)), entry.number});
    if (entry.kind == HostChannelEntry::kListedInput) listed.push_back(map.back().name);
  }
  return listed;
}

ui::Texts OutputChannels(const HostChannelList* list) {
  ui::Texts names;
  for (const HostChannelEntry& entry : EntriesOf(list)) names.emplace_back(FieldText(entry.name));
  return names;
}

// Without a choice, both fields keep what the host put into them.
void Answer(ConfigSubject& subject, const std::optional<BoardAndType>& chosen) {
  if (!chosen) return;
  SetFieldText(subject.boardName, chosen->board);
  SetFieldText(subject.typeName, chosen->type);
}

}  // namespace

void CreateHardwareDialog() {
  if (!hardwareDialog) hardwareDialog = std::make_unique<THWDialog>();
}

void DestroyHardwareDialog() {
  hardwareDialog.reset();
  // The model is not part of the dialog and would otherwise carry its lists and channel map over
  // to the next one.
  HardwareDialogModel() = {};
}

void ShowHardwareDialog(HardwareDialogRequest& request) {
  if (!hardwareDialog) return;
  ConfigSubject& subject = request.subject;
  // Copies of the names, because Answer later writes to the same fields.
  const BoardAndType asked = {std::string(FieldText(subject.boardName)),
                              std::string(FieldText(subject.typeName))};
  switch (subject.kind) {
    case ConfigKind::kInputType:
      return Answer(subject, hardwareDialog->EditInputs(asked, TakeInputChannels(request.inputs)));
    case ConfigKind::kOutputType:
      return Answer(subject, hardwareDialog->EditOutputs(asked, OutputChannels(request.outputs)));
    case ConfigKind::kProcessType:
      hardwareDialog->ShowProcessType();
      // This kind has no type to choose: the name is emptied, and the board's name stays.
      return SetFieldText(subject.typeName, "");
    default: return;
  }
}

}  // namespace kx9::driver
