/*
 * Owns the one hardware dialog model and finds boards and channels in it by name. Both searches
 * try the full name first and a looser match only if that fails; the first hit in list order wins.
 */
#include "kx9series/settings/dialog_model.h"

#include <algorithm>

#include "common/text.h"

namespace kx9::driver {
namespace {

DialogModel model;

// So a stored configuration still finds its card after a change of the card's number or variant.
bool BeginAlike(std::string_view left, std::string_view right) {
  // Both names need at least nine characters, and the first eight must agree, case included:
  // "ABCDEFGH-1" matches "ABCDEFGH-2", but "ABCDEFGH" matches neither.
  constexpr size_t kCompared = 8;
  return left.size() > kCompared && right.size() > kCompared &&
         left.substr(0, kCompared) == right.substr(0, kCompared);
}

}  // namespace

DialogModel& HardwareDialogModel() { return model; }

int FindBoardIndex(std::string_view name) {
  const auto& boards = model.boardNames;
  auto found = std::ranges::find_if(
      boards, [&](std::string_view board) { return EqualsIgnoringCase(board, name); });
  if (found == boards.end()) {
    found = std::ranges::find_if(boards,
                                 [&](std::string_view board) { return BeginAlike(board, name); });
  }
  // An unknown name gives 0 as well, so the caller cannot tell it from the first board.
  return found == boards.end() ? 0 : found - boards.begin();
}

bool IsBoardUninstalled(int board) {
  return board >= 0 && board < std::ssize(model.boardNames) &&
         model.boardNames[board] == kUninstalledBoardName;
}

int32_t FindChannelByName(std::string_view name) {
  const auto& channels = model.channelNameMap;
  auto found = std::ranges::find(channels, name, &NamedChannel::name);
  if (found == channels.end()) {
    found = std::ranges::find_if(channels, [&](const NamedChannel& channel) {
      return Contains(Concat(channel.name, " ~~  ", channel.number), name);
    });
  }
  // 0 stands for not found, and a negative channel number is raised to it.
  return found == channels.end() ? 0 : std::max(found->number, 0);
}

}  // namespace kx9::driver
