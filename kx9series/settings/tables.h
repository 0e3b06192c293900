// The settings that the dialog, the configuration text and the script variables edit.
#pragma once

#include "kx9series/host/devices.h"
#include "kx9series/settings/card_config.h"
#include "kx9series/settings/handles.h"
#include "kx9series/settings/input_settings.h"
#include "kx9series/settings/output_settings.h"

namespace kx9::driver {

// The tables have one slot more than there are boards. Any number that is no board's ends there.
inline constexpr int kBoardSlots = kHostCardCount + 1;

[[gnu::always_inline]] constexpr int BoardSlot(int board) {
  return board >= 0 && board < kHostCardCount ? board : kHostCardCount;
}

// A block for each kind. A kind byte that is none reads as the first kind, like an unknown name.
template <typename Kind, typename Block, Kind kLast>
struct KindTable {
  Block blocks[static_cast<int>(kLast)];

  [[gnu::always_inline]] static constexpr int IndexOf(Kind kind) {
    return kind > Kind{} && kind <= kLast ? static_cast<int>(kind) - 1 : 0;
  }

  [[gnu::always_inline]] const Block& operator[](Kind kind) const { return blocks[IndexOf(kind)]; }
  [[gnu::always_inline]] Block& operator[](Kind kind) { return blocks[IndexOf(kind)]; }
};

using InputBlocks = KindTable<InputKind, TInputTypeBlock, InputKind::kPlainAnalog>;
using OutputBlocks = KindTable<OutputKind, TOutputData, OutputKind::kOnline>;

TCardConfig& CardConfigTable(int board);

// As in ChannelSettingsTable(board)[InputKind::kAnalog].Channels[channel].
InputBlocks& ChannelSettingsTable(int board);
OutputBlocks& OutputSettingsTable(int board);

// The defaults of the first opening of the configuration. Every other field is left as it is.
void InitCardTableDefaults();

// The defaults of driver load: the same, and every gain back to 0.
void InitLoadDefaults();

}  // namespace kx9::driver
