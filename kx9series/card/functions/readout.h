// Asking a card how far its measurement is, and fetching what its inputs measured.
#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "common/bits.h"

namespace kx9::driver {

struct MeasureStatusRecord {
  bool valid = false;     // For `StatusSelector::kAcquisition`, the card's own verdict.
  int32_t available = 0;  // Scans or realtime results that wait on the card.
  bool blockReady = false;
  bool active = false;
  bool overrun = false;
  bool adapterLocked = false;  // `StatusSelector::kAdapterLock` only.
  DspWord statusWord = 0;
};

enum class StatusSelector : int32_t {
  kAcquisition = 2,
  kRealtime = 0x202,
  kAdapterLock = 0x10000,
};

std::optional<MeasureStatusRecord> MeasureStatusGet(int card, StatusSelector selector);

// The acquisition's status, `valid` whenever the card answered; otherwise an empty record.
MeasureStatusRecord AdStatusGet(int card);

// Both fetch exactly `scans` scans and answer the number of values in each. They fail when `values`
// has no room for them. `AdDataRead` also fails when the card's scans are of another length than
// its groups make, and a failure leaves `values` as it was. `DmaDataRead` reads straight into
// `values`, one finished value for each group in the order they were added, so a failed read may
// have filled a part of them.
std::optional<int32_t> AdDataRead(int card, std::span<int32_t> values, int32_t scans);
std::optional<int32_t> DmaDataRead(int card, std::span<int32_t> values, int32_t scans);

// The administrator allows bus-master DMA, and the kernel driver has the resources for it.
bool DmaAvailable(int card);

struct SingleConversion {
  int32_t channel = 0;
  int32_t configuration = 0;
  int32_t gain = 0;  // Code 0 to 3; any other counts as 0.
  bool bipolar = false;
};

// One conversion outside a measurement.
std::optional<int32_t> AdSingleRead(int card, const SingleConversion& conversion);

}  // namespace kx9::driver
