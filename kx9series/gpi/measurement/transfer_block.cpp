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
  if (status.overrun) stream.ReportOverrun();

  int32_t scans = status.available;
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

struct Supply {
  InputStream stream;
  int32_t scans = 0;
};

// How many scans a stream may be ahead of another: a second's worth, beyond the few by which two
// sound streams differ, and never so many that its buffer comes near to an overrun.
int32_t LongestLead(const InputGroup& group, const InputStream& stream) {
  const double interval = HostSamplingInterval(WithListContext(group));
  const double lead = (interval > 0 ? 1 / interval : 0) + kDiscardedScans + kFewestAcquiredScans;
  return static_cast<int32_t>(std::min<double>(lead, DriverCardOf(stream.card).handOverBlockScans));
}

// A block is made of the scans that every stream has its share of, since no value may be made up.
// So a stream whose clock stands still holds up its group, and DIAdem is warned of that.
int32_t WaitingScans(const InputGroup& group, const GroupStreams& streams) {
  std::optional<int32_t> fewest;
  Supply most;
  for (const InputStream& stream : streams) {
    const int32_t scans = stream.IsAcquisition() ? AcquiredScans(stream) : ReadOutScans(stream);
    fewest = std::min(scans, fewest.value_or(scans));
    if (scans > most.scans) most = {stream, scans};
  }
  const int32_t lead = most.scans - fewest.value_or(0);
  if (lead > 0 && lead > LongestLead(group, most.stream)) {
    ReportDriverWarning(DriverWarning::kAcquisitionNotActive);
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
  const int32_t waiting = WaitingScans(group, streams);
  if (waiting == 0) return;
  const std::span<int32_t> buffer = HostBlockBuffer(group);
  const int32_t scans =
      std::min({waiting, kMostScansAtOnce, std::ssize(buffer) / group.channelCount});
  if (scans == 0) return;

  const std::span<int32_t> block = buffer.first(scans * group.channelCount);
  for (const InputStream& stream : streams) {
    if (!streams.ReadShare(stream, block)) return ReportTrouble(stream);
  }
  FinishBlock(group, block);
  HostTakeBlock(group, scans);
}

}  // namespace kx9::driver
