// A card collects values in two ways, each on its own clock. A group's scan is put together from
// every such stream that its channels belong to; mostly there is just one.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>

#include "kx9series/card/functions/readout.h"
#include "kx9series/host/groups.h"

namespace kx9::driver {

// The most scans that one DMA transfer or one of DIAdem's blocks takes.
inline constexpr int32_t kMostScansAtOnce = 4096;

// The first scans of an acquisition are never handed over.
inline constexpr int32_t kDiscardedScans = 2;

enum class StreamKind { kAcquisition, kReadout };

struct InputStream {
  int card = 0;
  StreamKind kind = StreamKind::kAcquisition;

  bool IsAcquisition() const { return kind == StreamKind::kAcquisition; }

  // The values in each of its scans.
  int32_t Width() const;

  void Start() const;
  void Stop() const;
  std::optional<MeasureStatusRecord> Status() const;
  void ReportOverrun() const;

  // Fills `values` with whole scans. False when the card does not deliver just these.
  bool Read(std::span<int32_t> values) const;

  bool HasScansToDiscard() const;
  bool DiscardFirstScans() const;
};

// The streams of a group, each card's acquisition before its readout. Allocates nothing.
class GroupStreams {
 public:
  explicit GroupStreams(const InputGroup& group);

  const InputStream* begin() const { return streams_.data(); }
  const InputStream* end() const { return begin() + count_; }

  // A card with more or fewer channels than the group has on it would shift every value.
  bool Fits(const InputStream& stream) const;

  // Reads the stream's share of the whole scans of the group that `block` holds.
  bool ReadShare(const InputStream& stream, std::span<int32_t> block) const;

 private:
  template <typename Visit>
  void ForEachChannelOf(const InputStream& stream, Visit visit) const;
  int32_t ChannelCountOf(const InputStream& stream) const;

  const InputGroup& group_;
  std::array<InputStream, 2 * kHostCardCount> streams_;
  size_t count_ = 0;
};

}  // namespace kx9::driver
