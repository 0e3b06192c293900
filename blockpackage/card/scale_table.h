// Turns the converter codes of a card's scans into volts.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "common/block_records/input_signal.h"

namespace kx9::blocks {

// Mirrors the card's input channel list: one entry for each channel of a scan.
class ChannelScaleTable {
 public:
  void Add(const SignalChannelEntry& channel);

  int ChannelCount() const { return std::ssize(factors_) / kScansPerRound; }

  // `codes` begins with a scan, and `volts` has room for all of them.
  void Convert(std::span<const int32_t> codes, std::span<float> volts) const;

 private:
  // Four values are converted at a time. Four scans hold a whole number of such groups whatever
  // the number of channels, so the table holds its channels four times over.
  static constexpr int kScansPerRound = 4;

  std::vector<float> factors_;
  std::vector<float> offsets_;
};

}  // namespace kx9::blocks
