// One simulation step of the output block.
#include <algorithm>

#include "blockpackage/card/codes.h"
#include "blockpackage/host/host.h"
#include "blockpackage/output/output_block.h"
#include "common/bits.h"

namespace kx9::blocks {
namespace {

// Of one data block; what lies beyond is dropped.
constexpr int32_t kMostAnalogValues = 131072;

}  // namespace

void CUser3::Step(ConnectorBlock& connectors) {
  CardDll().SwitchCard(GetCard());
  // The host hears both questions from every block in every step; the data bring their own count.
  SimulationRate();
  ValuesPerStep();

  const LockedDataBlock block(connectors.inputs.data[0]);
  if (block.Handle() == nullptr) return;

  // A block that we cannot read travels on as well, or it would hold up the diagram for good.
  if (block.Header() != nullptr && !Write(block)) return;
  connectors.outputs.data[0] = block.Handle();
  connectors.inputs.data[0] = nullptr;
}

bool CUser3::Write(const LockedDataBlock& block) {
  if (ActiveCount() == 0) return true;
  switch (record_.kind) {
    case OutputSignalKind::kAnalog: return WriteAnalog(block);
    case OutputSignalKind::kDigital:
      WriteLines(block.Values(), block.Header()->channelCount);
      break;
    case OutputSignalKind::kPwm: WritePwm(block.Values()); break;
    case OutputSignalKind::kGenerator: break;
  }
  return true;
}

bool CUser3::WriteAnalog(const LockedDataBlock& block) {
  const OutputStatus status = CardDll().DA_GetStatus(GetCard(), 0, 0);
  // The values are dealt out to our outputs, however many channels they came from.
  block.Header()->channelCount = ActiveCount();
  const std::span<const float> volts = block.Values();
  if (status.freeFrames <= volts.size() / ActiveCount()) return false;

  const int32_t frames = std::min<int32_t>(std::ssize(volts), kMostAnalogValues) / ActiveCount();
  if (frames == 0) return true;
  codes_.resize(frames * ActiveCount());
  std::ranges::transform(volts.first(codes_.size()), codes_.begin(), VoltsToCode20);
  PutFrames(codes_, frames);
  return true;
}

// The channels go to our lines in order; lines that are left over keep their level.
void CUser3::WriteLines(std::span<const float> values, int32_t channels) {
  if (channels < 1) return;
  const std::span<const int> lines = ActiveChannels().first(std::min(channels, ActiveCount()));
  for (; std::ssize(values) >= channels; values = values.subspan(channels)) {
    int32_t word = CardDll().TTL_GetChannel(GetCard(), 0);
    for (size_t channel = 0; channel < lines.size(); ++channel) {
      word = WithBit(word, lines[channel], values[channel] != 0.0f);
    }
    CardDll().TTL_PutChannel(GetCard(), 0, word);
  }
}

// -100 to +100 span a duty cycle of 0 to 100 %.
void CUser3::WritePwm(std::span<const float> percentages) {
  for (float value : percentages) {
    if (value == lastPwmValue_) continue;
    CardDll().CT2_Preset(GetCard(), TruncateToInt((value + 100.0) * PwmPeriod() / 200.0));
    CardDll().PBA_on(GetCard());
    lastPwmValue_ = value;
    tail_.lastPwmValue = TruncateToInt(value);
  }
}

}  // namespace kx9::blocks
