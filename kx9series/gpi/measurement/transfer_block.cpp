// The mode in which DIAdem takes whole blocks while the cards go on measuring.

#include <algorithm>
#include <optional>
#include <span>

#include "kx9series/gpi/driver_card.h"
#include "kx9series/gpi/measurement/streams.h"
#include "kx9series/gpi/measurement/transfer.h"
#include "kx9series/host/errors.h"
#include "kx9series/host/services.h"
#include "kx9series/settings/measurement_settings.h"

namespace kx9::driver {
namespace {

// Fewer are not worth a transfer.
constexpr int32_t kFewestAcquiredScans = 2;

void ReportTrouble(const InputStream& stream) {
  if (stream.IsAcquisition()) {
    ReportDriverWarning(DriverWarning::kAcquisitionNotActive);
  } else {
    ReportDriverError(DriverError::kOverrun);
  }
}

// An acquisition that has stopped may still hold scans, so a warning does not keep them back.
int32_t AcquiredScans(const InputStream& stream) {
  if (!DriverCardOf(stream.card).acquisitionFlags.acquisition.used) return 0;
  const MeasureStatusRecord status = stream.Status().value_or(MeasureStatusRecord{});
  if (!status.valid || !status.active) ReportTrouble(stream);

  int32_t scans = std::min(status.available, kMostScansAtOnce);
  if (stream.HasScansToDiscard()) {
    if (scans <= kDiscardedScans) return 0;
    if (!stream.DiscardFirstScans()) {
      ReportTrouble(stream);
      return 0;
    }
    AdStatusGet(stream.card);
    scans -= kDiscardedScans;
  }
  return scans < kFewestAcquiredScans ? 0 : scans;
}

int32_t ReadOutScans(const InputStream& stream) {
  if (!DriverCardOf(stream.card).acquisitionFlags.readout.used) return 0;
  if (!MeasurementSettingsTable(stream.card).realtime) return 0;
  const std::optional<MeasureStatusRecord> status = stream.Status();
  if (status && status->active && !status->overrun) return status->available;
  ReportTrouble(stream);
  return 0;
}

// The scans that every stream has its share of.
int32_t WaitingScans(const GroupStreams& streams) {
  std::optional<int32_t> fewest;
  for (const InputStream& stream : streams) {
    const int32_t scans = stream.IsAcquisition() ? AcquiredScans(stream) : ReadOutScans(stream);
    fewest = std::min(scans, fewest.value_or(scans));
  }
  return fewest.value_or(0);
}

// Applies the curves, and leaves nothing of DIAdem's old values in a channel without a card.
void FinishBlock(const InputGroup& group, std::span<int32_t> block) {
  for (const InputChannelRecord& channel : group.Channels()) {
    const std::optional<int> card = group.CardOf(channel);
    if (card && !(IsAnalog(channel.kind) && MeasurementSettingsTable(*card).linearised)) continue;
    for (size_t i = group.PositionOf(channel) - 1; i < block.size(); i += group.channelCount) {
      block[i] = card ? DriverCardOf(*card).Linearise(channel.number, block[i]) : 0;
    }
  }
}

}  // namespace

void TransferBlock(const InputGroup& group) {
  const GroupStreams streams(group);
  const int32_t waiting = WaitingScans(streams);
  if (waiting == 0) return;
  const std::span<int32_t> buffer = HostBlockBuffer(group);
  const int32_t scans = std::min(waiting, std::ssize(buffer) / group.channelCount);
  if (scans == 0) return;

  const std::span<int32_t> block = buffer.first(scans * group.channelCount);
  for (const InputStream& stream : streams) {
    if (!streams.ReadShare(stream, block)) return ReportTrouble(stream);
  }
  FinishBlock(group, block);
  HostTakeBlock(group, scans);
}

}  // namespace kx9::driver
