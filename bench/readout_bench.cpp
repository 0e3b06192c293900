// What reading a block of values costs on the bus and on the heap.

#include <vector>

#include "bench/measure.h"
#include "kx9series/card/card_table.h"
#include "kx9series/card/functions/acquisition.h"
#include "kx9series/card/functions/readout.h"
#include "kx9series/card/functions/realtime_readout.h"
#include "kx9series/card/startup/card_open.h"
#include "sim/machine.h"
#include "sim/windows/allocation_counter.h"

namespace kx9::bench {
namespace {

using namespace driver;

// Starts an acquisition and a realtime readout of the same four channels on a simulated card, then
// reads 1,024 scans through each and counts register accesses and allocations. StartMeasurement
// has to succeed before either reading, and a failure on the way ends in exit code 1 instead of
// figures.
constexpr int kCard = 0;
constexpr int32_t kChannels = 4;
constexpr int32_t kScans = 1024;

bool StartMeasurement() {
  bool started = CardOpen(kCard);
  for (int32_t channel = 0; channel < kChannels; ++channel) {
    const GroupDescriptor input{.channel = channel, .blockSize = 4 * kScans};
    // After the first failure the short circuit skips all further calls, and the result stays
    // false to the end.
    started = started && MeasureGroupAddA(kCard, input, {}) && RealtimeFunctionAdd(kCard, input);
  }
  return started && MeasureStart(kCard) && RealtimeStart(kCard);
}

template <typename Read>
bool MeasureRead(Report& report, const sim::Card& card, const std::string& name,
                 StatusSelector selector, Read read) {
  // Allocated before the counter exists, so the buffer is not counted among the allocations of the
  // read.
  std::vector<int32_t> values(kChannels * kScans);
  const sim::AllocationCounter allocations;
  const int64_t accessesBefore = card.RegisterAccesses();
  if (!MeasureStatusGet(kCard, selector) || !read(kCard, values, kScans)) return false;
  // Both figures are taken before the report is written, because building its texts may allocate
  // too.
  const double accesses = card.RegisterAccesses() - accessesBefore;
  const double allocated = allocations.Count();

  // For 4,096 values, 1.01 leaves about 40 accesses for the status query and the rest of the
  // overhead.
  report.AtMost(name + ": register accesses for each value", accesses / values.size(), 1.01);
  report.AtMost(name + ": allocations", allocated, 0);
  return true;
}

int Run() {
  sim::Machine machine;
  const sim::Card& card = machine.Plug(sim::kFenn);
  Report report("Reading 4,096 values, the status query included");
  const bool measured =
      StartMeasurement() &&
      MeasureRead(report, card, "acquisition", StatusSelector::kAcquisition, AdDataRead) &&
      MeasureRead(report, card, "realtime readout", StatusSelector::kRealtime, RealtimeValuesGet);
  // Runs whether or not the measurement succeeded, and while the simulated machine still exists.
  CloseAllCards();
  if (measured) return report.ExitCode();
  std::puts("  The simulated card could not be read.");
  // The report knows only of missed targets, so its own exit code could be 0 after a reading that
  // never took place.
  return 1;
}

}  // namespace
}  // namespace kx9::bench

int main() { return kx9::bench::Run(); }
