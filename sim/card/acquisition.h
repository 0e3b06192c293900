// The block acquisition: measurement groups, and the scans that they make.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "sim/card/command.h"
#include "sim/card/front_end.h"
#include "sim/card/scan_buffer.h"

namespace kx9::sim {

class Acquisition : public ScanBuffer {
 public:
  // The three commands that add a group: converter A, converter B, and neither.
  enum class Form { kA, kB, kC };

  Acquisition(const CardModel& model, const FrontEnd& frontEnd, Clock& clock, Breaches& breaches)
      : ScanBuffer(clock, breaches), model_(model), frontEnd_(frontEnd), breaches_(breaches) {}

  // The values of a scan, one for each group, in the order in which the groups were added.
  const std::vector<Source>& Sources() const { return sources_; }
  int WordsPerScan() const;

  // The kernel's side.
  void AddGroup(Form form, const Words& descriptor);
  void SetDivider(Word divider, Word prescalerBits);
  void Reset();
  Words Status();

  // Through the host interface: 24-bit words, block by block, a word for each time that a group
  // was sent.
  Words FetchWords(int scans);

  // By DMA: one finished 32-bit value for each source, in the order of `Sources`.
  void FetchValues(std::span<int32_t> values);

  bool dmaMode = false;

 private:
  // A scan is made of these, in this order. A block holds its groups in the order they were sent.
  enum Block { kA1, kA2, kB1, kB2 };

  // A group as it lies in a scan of words.
  struct Placed {
    Source source;
    int words = 1;
  };

  Source SourceOf(Form form, Word gainWord, Word channelWord) const;
  Block BlockOf(Form form) const;
  void Deliver(const Source& source, Block block);

  const CardModel& model_;
  const FrontEnd& frontEnd_;
  Breaches& breaches_;
  std::vector<Source> sources_;
  std::vector<Placed> placed_;  // The same, in the order of a scan of words.
  std::array<int, 4> blockSources_{};
  std::array<int, 4> blockWords_{};
  std::optional<size_t> secondSendDue_;  // The place of a counter whose group comes again.
};

}  // namespace kx9::sim
