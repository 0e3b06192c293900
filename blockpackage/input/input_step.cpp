// One simulation step of the input block.
#include <algorithm>

#include "blockpackage/host/host.h"
#include "blockpackage/input/input_block.h"
#include "common/bits.h"
#include "common/device/digital_lines.h"

namespace kx9::blocks {
namespace {

constexpr int kValuesOutput = 0;
constexpr int kSpectraOutput = 1;

// With fewer scans waiting, the card is not read at all.
constexpr int kFewestScans = 2;

SignalDescription DescribeValues(InputSignalKind kind) {
  if (IsAnalog(kind)) return {SignalForm::kSamples, SignalType::kValues, -10.0, 20.0};
  switch (kind) {
    case InputSignalKind::kDigital: return {SignalForm::kSamples, SignalType::kDigital, 0.0, 1.0};
    case InputSignalKind::kFrequency:
      return {SignalForm::kFrequencies, SignalType::kValues, -10.0, 20.0};
    default: return {SignalForm::kCounts, SignalType::kValues, 0.0, 65536.0};
  }
}

double HertzPerCount(int32_t resolution) {
  constexpr double kResolutions[] = {1.0, 10.0, 100.0, 1000.0};
  return resolution >= 0 && resolution < std::ssize(kResolutions) ? kResolutions[resolution] : 1.0;
}

double CounterValue(const InputSignalDefinition& record, int32_t word) {
  const int32_t count = word & kDspWordMask;
  switch (record.kind) {
    case InputSignalKind::kFrequency: return count * HertzPerCount(record.counterResolution);
    case InputSignalKind::kIncrementalEncoder: return SignExtend24(count);
    default: return count;
  }
}

// The last row is cut where the values end.
template <typename ReadRow>
void FillRows(std::span<float> values, size_t rowLength, ReadRow readRow) {
  for (size_t start = 0; start < values.size(); start += rowLength) {
    readRow(values.subspan(start, std::min(rowLength, values.size() - start)));
  }
}

}  // namespace

template <typename Fill>
void CUser1::PutOutValues(const Pace& pace, ConnectorBlock& connectors, Fill fill) {
  LockedDataBlock block(RequestDataBlock(pace.valueCount));
  if (!block.Describe(DescribeValues(record_.kind), pace.valueCount, ActiveCount())) return;

  const double interval = pace.rate > 0.0 ? 1.0 / pace.rate : 0.0;
  block.Header()->x0 = record_.continueTimeScale == 1 ? tail_.runningTime : 0.0;
  block.Header()->dx = interval;
  tail_.runningTime += interval * pace.valueCount / ActiveCount();

  fill(block.Values());
  connectors.outputs.data[kValuesOutput] = block.Handle();
}

void CUser1::Step(ConnectorBlock& connectors) {
  CardDll().SwitchCard(GetCard());
  if (ActiveCount() == 0) return;
  const Pace pace{SimulationRate(), ValuesPerStep()};
  if (IsAnalog(record_.kind)) return StepAnalog(pace, connectors);

  // Lines and counters have no buffer on the card: every row is read now.
  const auto readRow = IsCounter(record_.kind) ? &CUser1::ReadCounters : &CUser1::ReadLines;
  PutOutValues(pace, connectors, [&](std::span<float> values) {
    FillRows(values, ActiveCount(), [&](std::span<float> row) { (this->*readRow)(row); });
  });
}

void CUser1::StepAnalog(const Pace& pace, ConnectorBlock& connectors) {
  const int card = GetCard();
  const ChannelScaleTable& scales = CardState(card).scales;
  // A host that runs an over-used card has mixed another block's channels into the scans.
  if (scales.ChannelCount() != ActiveCount()) return;

  const InputStatus status = CardDll().AD_GetStatus(card);
  if (!status.isValid) return;
  if (!status.isActive || status.overflow == 1) ReportOverflowOnce();
  if (status.waitingScans < kFewestScans) return;

  const std::span<const int32_t> codes =
      reader_.ReadScans(card, pace.valueCount / ActiveCount(), status.waitingScans);
  if (!codes.empty()) {
    // The host has cleared the values of the scans that are missing.
    PutOutValues(pace, connectors, [&](std::span<float> values) { scales.Convert(codes, values); });
  }
  if (const HGLOBAL spectra = reader_.ReadSpectra(record_, pace.rate)) {
    connectors.outputs.data[kSpectraOutput] = spectra;
  }
}

void CUser1::ReportOverflowOnce() {
  if (tail_.overflowWasReported) return;
  tail_.overflowWasReported = true;
  MessageBeep(MB_OK);
  MessageBoxA(nullptr, "Überlauf oder Messung nicht aktiv", "Fehler", MB_OK);
}

void CUser1::ReadLines(std::span<float> row) const {
  const int card = GetCard();
  const bool isTervano = CardState(card).info.IsTervano();
  const int32_t ports[] = {CardDll().TTL_GetChannel(card, 0),
                           isTervano ? CardDll().TTL_GetChannel(card, 1) : 0};
  std::ranges::transform(ActiveChannels().first(row.size()), row.begin(), [&](int line) {
    const auto [port, bit] = PlaceOfLine(line, isTervano);
    return IsLineOfWord(bit) && TestBit(ports[port], bit) ? 1.0f : 0.0f;
  });
}

void CUser1::ReadCounters(std::span<float> row) const {
  std::ranges::transform(ActiveChannels().first(row.size()), row.begin(), [&](int counter) {
    return static_cast<float>(
        CounterValue(record_, CardDll().CT_TriggerChannel(GetCard(), counter)));
  });
}

}  // namespace kx9::blocks
