/*
 * Owns the edited settings of the boards in one static array and hands out references into it, so
 * a write through an accessor is seen by the next reader. The accessors need no error result,
 * because BoardSlot sends a wrong number to the spare slot. The defaults are written through the
 * same accessors, but to the real boards only.
 */
#include "kx9series/settings/tables.h"

namespace kx9::driver {
namespace {

struct BoardSettings {
  TCardConfig config;
  InputBlocks inputs;
  OutputBlocks outputs;
};

BoardSettings boards[kBoardSlots];

// Handle index 0 stands for kind 1, so a kind without a handle name is passed over.
template <typename Visit>
void ForEachNamedInputChannel(Visit visit) {
  for (int board = 0; board < kHostCardCount; ++board) {
    for (int handle = 0; handle < kInputHandleCount; ++handle) {
      TInputTypeBlock& block = ChannelSettingsTable(board)[InputKindOfHandle(handle)];
      for (TInputChannelConfig& channel : block.Channels.entries) visit(channel);
    }
  }
}

}  // namespace

TCardConfig& CardConfigTable(int board) { return boards[BoardSlot(board)].config; }

InputBlocks& ChannelSettingsTable(int board) { return boards[BoardSlot(board)].inputs; }

OutputBlocks& OutputSettingsTable(int board) { return boards[BoardSlot(board)].outputs; }

void InitCardTableDefaults() {
  for (int board = 0; board < kHostCardCount; ++board) {
    CardConfigTable(board).DiskDatName.Assign("KX9PCI");
  }
  // Bip becomes 1 and SSI 8, the other three 0. Assigning the whole default entry would also wipe
  // the channel's remaining settings.
  ForEachNamedInputChannel([](TInputChannelConfig& channel) {
    const TInputChannelConfig& defaults = kDefaultEntry<TInputChannelConfig>;
    channel.Bip = defaults.Bip;
    channel.SSI = defaults.SSI;
    channel.SSIRes = defaults.SSIRes;
    channel.SSIClk = defaults.SSIClk;
    channel.SSIFrq = defaults.SSIFrq;
  });
}

void InitLoadDefaults() {
  InitCardTableDefaults();
  ForEachNamedInputChannel([](TInputChannelConfig& channel) { channel.PGA = 0; });
}

}  // namespace kx9::driver
