/*
 * Treats a card's acquisition and its readout as streams with one interface, and puts a group's
 * scans together from them. GroupStreams lists the streams that have channels in the group;
 * ReadShare then reads one stream and spreads its values over the columns of its channels.
 * ForEachChannelOf alone decides which channel belongs to which stream, so the counting and the
 * spreading agree.
 */
#include "kx9series/gpi/measurement/streams.h"

#include <windows.h>

#include <algorithm>

#include "kx9series/card/card_table.h"
#include "kx9series/card/functions/acquisition.h"
#include "kx9series/card/functions/measure_groups.h"
#include "kx9series/card/functions/realtime_readout.h"
#include "kx9series/gpi/driver_card.h"
#include "kx9series/host/errors.h"

namespace kx9::driver {
namespace {

// Holds at least two scans of the 1,024 groups that a card takes.
using Scratch = std::array<int32_t, 4096>;

}  // namespace

int32_t InputStream::Width() const {
  const TCardSettings& settings = CardSettings(card);
  // At least 1, because Read divides by it.
  return std::max(1, IsAcquisition() ? settings.ValuesPerScan() : settings.realtimeFunctionCount);
}

void InputStream::Start() const { IsAcquisition() ? MeasureStart(card) : RealtimeStart(card); }

void InputStream::Stop() const { IsAcquisition() ? MeasureStop(card) : RealtimeStop(card); }

std::optional<MeasureStatusRecord> InputStream::Status() const {
  if (!IsAcquisition()) return MeasureStatusGet(card, StatusSelector::kRealtime);
  std::optional<MeasureStatusRecord> status = MeasureStatusGet(card, StatusSelector::kAcquisition);
  // Our groups have ring buffers, which have no overrun bit. A full one is being overwritten.
  if (status && status->available >= BufferScans(card)) status->overrun = true;
  return status;
}

void InputStream::ReportOverrun() const {
  if (!IsAcquisition()) return ReportDriverError(DriverError::kOverrun);
  MessageBeep(MB_OK);
  ReportDriverWarning(DriverWarning::kOverrun);
}

bool InputStream::Read(std::span<int32_t> values) const {
  const auto read = !IsAcquisition()                ? RealtimeValuesGet
                    : DriverCardOf(card).dmaEnabled ? DmaDataRead
                                                    : AdDataRead;
  // The request is in whole scans, while the result is compared with the width of one: 8 values at
  // width 4 ask for 2 scans, and the call must return 4. A size that is no multiple of the width
  // would leave its rest unrequested.
  return read(card, values, std::ssize(values) / Width()) == Width();
}

bool InputStream::HasScansToDiscard() const {
  return IsAcquisition() && DriverCardOf(card).discardFirstValues;
}

bool InputStream::DiscardFirstScans() const {
  Scratch scratch;
  const size_t size = kDiscardedScans * Width();
  if (size > scratch.size() || !Read(std::span(scratch).first(size))) return false;
  // Cleared only after a full read, so that after a failure HasScansToDiscard still says true.
  DriverCardOf(card).discardFirstValues = false;
  return true;
}

// Visits the indexes of the stream's channels, and follows the rule by which the set-up shares the
// counters out.
template <typename Visit>
void GroupStreams::ForEachChannelOf(const InputStream& stream, Visit visit) const {
  bool afterAnalog = false;
  for (const InputChannelRecord& channel : group_.Channels()) {
    if (group_.CardOf(channel) != stream.card) continue;
    afterAnalog |= channel.kind == InputKind::kAnalog;
    // In blocks, a card with counter, analog, counter gives the first to the readout and the other
    // two to the acquisition.
    const bool readOut = group_.mode == GroupMode::kBlocks
                             ? IsCounter(channel.kind) && !afterAnalog
                             : channel.kind == InputKind::kHighSpeedCounter;
    // The two differ exactly when the channel belongs to this stream. Positions count from 1, the
    // visited indexes from 0.
    if (readOut != stream.IsAcquisition()) visit(group_.PositionOf(channel) - 1);
  }
}

int32_t GroupStreams::ChannelCountOf(const InputStream& stream) const {
  int32_t count = 0;
  ForEachChannelOf(stream, [&](int32_t) { ++count; });
  return count;
}

// Keeps a reference, so the group has to outlive this object.
GroupStreams::GroupStreams(const InputGroup& group) : group_(group) {
  for (int card = 0; card < kHostCardCount; ++card) {
    for (const StreamKind kind : {StreamKind::kAcquisition, StreamKind::kReadout}) {
      if (ChannelCountOf({card, kind}) > 0) streams_[count_++] = {card, kind};
    }
  }
}

bool GroupStreams::Fits(const InputStream& stream) const {
  return stream.Width() == ChannelCountOf(stream);
}

bool GroupStreams::ReadShare(const InputStream& stream, std::span<int32_t> block) const {
  if (!Fits(stream)) return false;
  const int32_t width = stream.Width();
  const int32_t channels = group_.channelCount;
  if (width == channels) return stream.Read(block);

  Scratch scratch;
  while (std::ssize(block) >= channels) {
    // With 4 channels, width 3 and room for 2,000 scans, the scratch takes 4096 / 3 = 1365 scans,
    // so the loop runs twice, with 1365 and then 635.
    const int32_t scans = std::min(std::ssize(block) / channels, std::ssize(scratch) / width);
    // A width over 4096 gives 0 scans, and the loop would never get any further.
    if (scans == 0 || !stream.Read(std::span(scratch).first(scans * width))) return false;
    int32_t column = 0;
    ForEachChannelOf(stream, [&](int32_t channel) {
      for (int32_t scan = 0; scan < scans; ++scan) {
        // With 4 channels and width 2, a second column that belongs to index 2 goes from
        // scratch[1] to block[2], and in the next scan from scratch[3] to block[6]. Columns of
        // other streams stay untouched.
        block[scan * channels + channel] = scratch[scan * width + column];
      }
      ++column;
    });
    block = block.subspan(scans * channels);
  }
  return true;
}

}  // namespace kx9::driver
