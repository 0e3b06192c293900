#include "kx9series/gpi/input/channels/digital_input.h"

#include "common/bits.h"
#include "kx9series/card/functions/ttl.h"
#include "kx9series/gpi/digital_ports.h"

namespace kx9::driver {
namespace {

bool IsOnCard(const InputChannel& channel) {
  const int32_t ownLines = CardInfo(channel.card).ttlLines.count;
  const int64_t lines = int64_t{ownLines} + CardSetup(channel.card).ttlExtensionLines;
  if (channel.number < 0 || channel.number > (lines - 1) / LineCount(channel.kind)) {
    return false;
  }
  // The Tervano interface reads words from its own whole ports only, not from its extensions.
  return channel.kind != InputKind::kDigitalWord || !channel.IsOnTervanoInterface() ||
         channel.number < (ownLines - 1) / (kTervanoPortLines - 1);
}

void SwitchLinesToInput(const InputChannel& channel) {
  const int32_t lines = LineCount(channel.kind);
  // A line number that does not fit into a DSP word would reach some other line.
  if (channel.number < 0 || channel.number > kDspWordMask / lines) return;
  for (int32_t line = 0; line < lines; ++line) {
    TtlSetDirection(channel.card, channel.number * lines + line, TtlDirection::kInput);
  }
}

}  // namespace

void SetUpDigitalInput(const InputChannel& channel) {
  // A word is set up even after an error.
  const bool isWord = channel.kind == InputKind::kDigitalWord;
  if (!IsOnCard(channel)) {
    channel.ReportNamed(DriverError::kChannelOutOfRange);
    if (!isWord) return;
  }
  if (channel.IsOnPeripheryModule() && !(isWord && channel.IsOnTervanoInterface())) {
    ReportDriverError(DriverError::kNotOnPeripheryModule, "Digital In");
    if (!isWord) return;
  }
  SwitchLinesToInput(channel);
  channel.SetScaling({});
}

}  // namespace kx9::driver
