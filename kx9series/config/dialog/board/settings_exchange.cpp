/*
 * Swaps the input blocks of two boards in their tables, with partner_ naming the board that holds
 * the swapped settings.
 */
#include "kx9series/config/dialog/board/settings_exchange.h"

#include <algorithm>

#include "common/text.h"
#include "common/win32/registry.h"
#include "kx9series/settings/tables.h"

namespace kx9::driver {
namespace {

bool IsDataBoundToBoard() {
  return RegistryKey(Concat(kSettingsKey, "\\DIAdem")).Integer("BindDataToBoard").value_or(0) != 0;
}

void ExchangeInputSettings(int first, int second) {
  if (first == second) return;
  TInputTypeBlock* blocks = ChannelSettingsTable(first).blocks;
  std::swap_ranges(blocks, blocks + kInputHandleCount, ChannelSettingsTable(second).blocks);
}

}  // namespace

void SettingsExchange::FollowTo(int board) {
  if (IsDataBoundToBoard()) return;
  // Opened with board 0, FollowTo(1) and then FollowTo(2) first swaps 0 and 1 back, so board 1 has
  // its own settings again before 0 and 2 change.
  Undo();
  partner_ = board;
  ExchangeInputSettings(boardAtOpen_, partner_);
}

void SettingsExchange::Undo() {
  ExchangeInputSettings(boardAtOpen_, partner_);
  partner_ = boardAtOpen_;
}

}  // namespace kx9::driver
