// The host's data blocks: a header, then values in single precision, interleaved by channel.
#pragma once

#include <windows.h>

#include <cstddef>
#include <cstdint>
#include <span>

#include "common/win32/global_memory.h"

namespace kx9::blocks {

enum class SignalForm : int32_t { kCounts = 0, kSamples = 1, kFrequencies = 3 };
enum class SignalType : int32_t { kValues = 5, kSpectrum = 12, kDigital = 39 };

struct [[gnu::packed]] HostDataBlock {
  int32_t valueCount;
  SignalForm form;
  SignalType type;
  std::byte hostOwned12[4];
  double x0;
  double dx;
  double y0;
  double yRange;
  int32_t channelCount;
  std::byte hostOwned52[24];
};
static_assert(offsetof(HostDataBlock, x0) == 16);
static_assert(offsetof(HostDataBlock, channelCount) == 48);
static_assert(sizeof(HostDataBlock) == 76);

// What a header says about the nature of its values.
struct SignalDescription {
  SignalForm form;
  SignalType type;
  double y0;
  double yRange;
};

// Keeps a data block locked.
class LockedDataBlock {
 public:
  explicit LockedDataBlock(HGLOBAL handle) : handle_(handle), memory_(handle) {}

  HGLOBAL Handle() const { return handle_; }

  // Null when the handle leads to no data block.
  HostDataBlock* Header() const { return memory_.As<HostDataBlock>(); }

  // The values that the header announces, as far as the block has room for them.
  std::span<float> Values() const;

  // Writes all of the header but the abscissa. False when the values would not fit.
  bool Describe(const SignalDescription& signal, int32_t valueCount, int32_t channelCount);

 private:
  std::span<float> Room() const;

  HGLOBAL handle_;
  LockedGlobalBlock memory_;
};

}  // namespace kx9::blocks
