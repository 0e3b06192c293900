#include "kx9series/gpi/measurement/collect.h"

#include <algorithm>
#include <string>
#include <vector>

#include "common/win32/file.h"
#include "kx9series/card/card_table.h"
#include "kx9series/gpi/card_check.h"
#include "kx9series/gpi/driver_card.h"
#include "kx9series/gpi/measurement/start.h"
#include "kx9series/gpi/measurement/streams.h"
#include "kx9series/host/errors.h"
#include "kx9series/host/services.h"
#include "kx9series/settings/measurement_settings.h"
#include "kx9series/settings/tables.h"

namespace kx9::driver {
namespace {

constexpr char kNotActiveText[] = "Messung ist nicht aktiv";

// What came of one look at a stream, and so of the whole collection.
enum class Outcome { kGoesOn, kComplete, kOverrun, kNotActive, kFileFailed };

// What is fetched after an overrun would follow a gap.
template <typename Take>
Outcome Poll(const InputStream& stream, Take take) {
  const std::optional<MeasureStatusRecord> status = stream.Status();
  if (!status) return Outcome::kNotActive;
  if (status->overrun) return Outcome::kOverrun;
  const Outcome outcome = take(*status);
  return status->active || outcome == Outcome::kFileFailed ? outcome : Outcome::kNotActive;
}

// Runs a stream until `take`, which gets each status, or the card or DIAdem puts an end to it.
template <typename Take>
Outcome RunStream(const InputStream& stream, HostContext* context, Take take) {
  stream.Start();
  // An acquisition does not begin before the output signal that waits on its card.
  if (stream.IsAcquisition()) StartPendingOutput(stream.card);
  Outcome outcome;
  do {
    outcome = Poll(stream, take);
  } while (!HostHasEndedMeasurement(context) && outcome == Outcome::kGoesOn);
  stream.Stop();
  return outcome;
}

// A stream whose set-up failed has nothing to run.
bool IsLoaded(const InputStream& stream) {
  const TInterruptMeasurementSettings& record = MeasurementSettingsTable(stream.card);
  return stream.IsAcquisition() ? record.online : record.realtime;
}

int32_t BlockScansOf(const InputStream& stream) {
  return DriverCardOf(stream.card).handOverBlockScans;
}

// Into the group's buffer.

// The scans to fetch now, room aside; nothing when the card fails.
std::optional<int32_t> ScansForBuffer(const InputStream& stream, int32_t available) {
  if (!stream.IsAcquisition()) return available > BlockScansOf(stream) ? BlockScansOf(stream) : 0;
  if (available < kDiscardedScans) return 0;
  if (stream.HasScansToDiscard()) {
    if (!stream.DiscardFirstScans()) return std::nullopt;
    available -= kDiscardedScans;
  }
  return DriverCardOf(stream.card).dmaEnabled ? std::min(available, kMostScansAtOnce) : available;
}

void ReportBufferOutcome(const InputStream& stream, Outcome outcome) {
  if (outcome == Outcome::kOverrun) stream.ReportOverrun();
  if (outcome == Outcome::kNotActive) {
    ReportDriverWarning(stream.IsAcquisition() ? DriverWarning::kAcquisitionNotActive
                                               : DriverWarning::kReadoutNotActive,
                        kNotActiveText);
  }
}

// Answers the number of values in the scans that the stream has filled its share of.
uint32_t FillBuffer(const InputGroup& group, const GroupStreams& streams,
                    const InputStream& stream) {
  const InputChannelRecord& first = group.Channels().front();
  const bool hasBuffer = group.mode == GroupMode::kBuffered && first.buffer != nullptr;
  const std::span<int32_t> buffer(first.buffer, hasBuffer ? first.bufferCapacity : 0u);
  const int32_t channels = group.channelCount;

  std::span<int32_t> room = buffer;
  const Outcome outcome = RunStream(stream, group.ListContext(), [&](const auto& status) {
    const std::optional<int32_t> waiting = ScansForBuffer(stream, status.available);
    if (!waiting) return Outcome::kNotActive;
    const size_t size = std::min(*waiting, std::ssize(room) / channels) * channels;
    if (size > 0 && !streams.ReadShare(stream, room.first(size))) return Outcome::kNotActive;
    room = room.subspan(size);
    return std::ssize(room) < channels ? Outcome::kComplete : Outcome::kGoesOn;
  });
  ReportBufferOutcome(stream, outcome);
  return buffer.size() - room.size();
}

// Into the measured-data file.

struct DataFile {
  std::string path;
  UniqueHandle handle;
  uint32_t valueCount = 0;
};

// DIAdem's data folder need not exist yet on a fresh installation.
UniqueHandle CreateDataFile(std::string_view diskDatName, const std::string& path) {
  if (!IsDataFileName(diskDatName)) return nullptr;
  CreateFoldersOf(path);
  return CreateFileForWriting(path);
}

// Nothing when the card fails.
std::optional<bool> HasBlockForFile(const InputStream& stream, const MeasureStatusRecord& status) {
  if (!stream.IsAcquisition()) return status.blockReady;
  int32_t available = status.available;
  if (stream.HasScansToDiscard()) {
    if (available <= 2 * kDiscardedScans) return false;
    if (!stream.DiscardFirstScans()) return std::nullopt;
    available -= kDiscardedScans;
  }
  return available > BlockScansOf(stream);
}

// The file gets whole blocks, so it may hold more values than the group asked for.
Outcome FillFile(const InputGroup& group, const InputStream& stream, DataFile& file) {
  const uint32_t scansWanted = group.Channels().front().bufferCapacity / group.channelCount;
  std::vector<int32_t> block(BlockScansOf(stream) * stream.Width());
  uint32_t scans = 0;
  return RunStream(stream, group.context, [&](const auto& status) {
    const std::optional<bool> hasBlock = HasBlockForFile(stream, status);
    if (!hasBlock || (*hasBlock && !stream.Read(block))) return Outcome::kNotActive;
    if (*hasBlock) {
      if (!WriteExactly(file.handle.get(), std::as_bytes(std::span(block)))) {
        return Outcome::kFileFailed;
      }
      file.valueCount += block.size();
      scans += BlockScansOf(stream);
    }
    return scans >= scansWanted ? Outcome::kComplete : Outcome::kGoesOn;
  });
}

// False when the file has failed.
bool StoreStreams(const InputGroup& group, DataFile& file) {
  const GroupStreams streams(group);
  for (const InputStream& stream : streams) {
    if (!IsLoaded(stream)) continue;
    const Outcome outcome =
        streams.Fits(stream) ? FillFile(group, stream, file) : Outcome::kNotActive;
    if (outcome == Outcome::kFileFailed) return false;
    if (outcome == Outcome::kOverrun) ReportDriverError(DriverError::kOverrun);
    if (outcome == Outcome::kNotActive) {
      ReportDriverWarning(DriverWarning::kAcquisitionNotActive, kNotActiveText);
    }
  }
  return true;
}

// What both have in common.

// The group's card, now starting; nothing when there is none or it runs already. A group is
// collected whole, whatever error is pending, so that its streams end together.
std::optional<int> BeginMeasurement(const InputGroup& group) {
  const std::optional<int> card = group.FirstCard();
  if (!card) return std::nullopt;
  ReportUnlessOpen(*card);
  if (CardSettings(*card).runState == RunState::kRunning) return std::nullopt;
  EnterStarting(*card);
  return card;
}

void EndMeasurement(int card, const InputGroup& group, uint32_t valueCount) {
  DriverCardOf(card).collected = {.groupId = group.id, .valueCount = valueCount};
  StartPendingOutput(card);
  CardSettings(card).runState = RunState::kRunning;
}

}  // namespace

void MeasureDataHandOver(const InputGroup& group) {
  const std::optional<int> card = BeginMeasurement(group);
  if (!card) return;
  ApplyGroupTrigger(*card, WithListContext(group));

  // A scan counts once every stream has filled its share.
  uint32_t valueCount = group.Channels().front().bufferCapacity;
  const GroupStreams streams(group);
  for (const InputStream& stream : streams) {
    valueCount = std::min(valueCount, IsLoaded(stream) ? FillBuffer(group, streams, stream) : 0);
  }
  EndMeasurement(*card, group, valueCount);
}

void MeasureDataHandOverStore(const InputGroup& group) {
  const std::optional<int> card = BeginMeasurement(group);
  if (!card) return;

  const std::string_view name = CardConfigTable(*card).DiskDatName.View();
  DataFile file{HostDataFilePath(group.context, name)};
  file.handle = CreateDataFile(name, file.path);
  if (file.handle) ApplyGroupTrigger(*card, WithOwnContext(group));
  if (!file.handle || !StoreStreams(group, file)) {
    // Finalising may have started the card already.
    for (const InputStream& stream : GroupStreams(group)) stream.Stop();
    ReportDriverError(DriverError::kDataFile, file.path);
  }
  EndMeasurement(*card, group, file.valueCount);
  file.handle.reset();
  HostEndPass(WithOwnContext(group));
}

bool IsDataFileName(std::string_view diskDatName) {
  return StaysInFolder(diskDatName) && !PassesDevice(diskDatName);
}

uint32_t CollectedValueCount(const InputGroup& group) {
  const std::optional<int> card = group.FirstCard();
  if (!card) return 0;
  const CollectedValues& collected = DriverCardOf(*card).collected;
  const uint32_t capacity = group.Channels().front().bufferCapacity;
  return collected.groupId == group.id ? std::min(collected.valueCount, capacity) : 0;
}

}  // namespace kx9::driver
