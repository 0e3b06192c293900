// What the driver that ships costs its host during a measurement.

#include <windows.h>

#include <psapi.h>

#include <stdexcept>
#include <vector>

#include "bench/measure.h"
#include "sim/diadem/diadem.h"
#include "sim/machine.h"
#include "sim/windows/allocation_counter.h"

namespace kx9::bench {
namespace {

using namespace sim;

// Runs the driver under a simulated DIAdem and reports its cost to the host: the memory touched
// while all card slots measure, then register accesses, allocations and copied blocks over a
// series of full blocks, without and with DMA. Both trials build a machine, load the driver,
// prepare, start, transfer and finish. They take their figures before Finish, and refuse them if
// DIAdem has received any report.
std::vector<HostChannel> AnalogInputs(int count, int device) {
  std::vector<HostChannel> channels;
  for (int input = 0; input < count; ++input) channels.push_back({"Analog_In", input, device});
  return channels;
}

void ExpectNoReports(const Diadem& diadem) {
  if (!diadem.Errors().empty() || !diadem.Warnings().empty() || !diadem.Breaches().empty()) {
    throw std::runtime_error("the measurement has failed");
  }
}

double TouchedMegabytes() {
  PROCESS_MEMORY_COUNTERS counters{};
  GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters);
  // The structure starts out as zeros, so a query that failed shows up as an empty working set,
  // which no running process has.
  if (counters.WorkingSetSize == 0) throw std::runtime_error("the working set is unknown");
  return counters.WorkingSetSize / (1024.0 * 1024.0);
}

// The figure includes what Windows loads for the driver, and the logs of the simulated cards.
void MeasureMemory(Report& report) {
  Machine machine;
  Diadem diadem(machine);
  for (size_t card = 0; card < Machine::kSlots; ++card) {
    machine.Plug(kTervano);
    const int device = diadem.AddDevice(BoardName(kTervano.name, card));
    diadem.AddInputGroup(Mode::kBlocks, AnalogInputs(kTervano.analogInputs, device));
  }

  // The machine, the cards and the groups exist by now, so setting them up is not part of the
  // difference.
  const double before = TouchedMegabytes();
  diadem.Load();
  diadem.OpenConfiguration();
  diadem.Prepare();
  diadem.Start();
  machine.clock.Advance(std::chrono::milliseconds(100));
  diadem.Transfer();
  // Taken before Finish, while the driver still holds what it needs for measuring.
  const double added = TouchedMegabytes() - before;
  diadem.Finish();

  ExpectNoReports(diadem);
  report.AtMost("MB touched with four cards of 64 channels measuring", added, 32);
}

struct BlockCosts {
  double accessesPerValue;
  double allocations;
  double blocksCopied;  // That DMA has not put straight into DIAdem's buffer.
};

BlockCosts MeasureBlocks(bool dma) {
  constexpr int kChannels = 8;
  constexpr int kBlockScans = 4096 / kChannels;
  constexpr int kBlocks = 20;

  Machine machine;
  // Set before the driver is loaded, so that it finds the value whenever it looks for it.
  machine.registry.SetInteger("EnableDMA", dma);
  Card& card = machine.Plug(kFenn);
  Diadem diadem(machine);
  diadem.Load();
  diadem.OpenConfiguration();
  HostInputGroup& group = diadem.AddInputGroup(
      Mode::kBlocks, AnalogInputs(kChannels, diadem.AddDevice(BoardName(kFenn.name, 0))));
  diadem.Prepare();
  diadem.Start();

  // The first block, which also drops the first two scans, counts like any other.
  card.acquisition.AddScans(2);
  // Counting starts once the measurement is under way, which leaves loading and preparation out of
  // both figures.
  const AllocationCounter allocations(diadem.Driver().Module());
  const int64_t accessesBefore = card.RegisterAccesses();
  int copied = 0;
  for (int block = 0; block < kBlocks; ++block) {
    card.acquisition.AddScans(kBlockScans);
    diadem.Transfer();
    // Adds one for each block after which the last DMA target is not the group's own buffer.
    // Without DMA the count means nothing, and main does not report it.
    copied += machine.driver.lastDmaTarget != group.BlockBuffer();
  }
  const double accesses = card.RegisterAccesses() - accessesBefore;
  // Raw(0) holds one value per scan, so it is multiplied by the channels: 20 blocks of 512 scans
  // with 8 channels make 81,920 values.
  const BlockCosts costs{accesses / (group.Raw(0).size() * kChannels),
                         static_cast<double>(allocations.Count()), static_cast<double>(copied)};
  diadem.Finish();

  ExpectNoReports(diadem);
  return costs;
}

}  // namespace
}  // namespace kx9::bench

int main() {
  using namespace kx9::bench;
  kx9::bench::Report report("A measurement in blocks, through KX9SERIES.DLL");

  // First, while the process has touched nothing that the driver needs.
  MeasureMemory(report);

  const BlockCosts plain = MeasureBlocks(false);
  // One access per value cannot be avoided without DMA. The remaining 0.01 allows about 40 more
  // for each block of 4,096 values.
  report.AtMost("register accesses per value, on full blocks", plain.accessesPerValue, 1.01);
  report.AtMost("allocations in 20 blocks", plain.allocations, 0);

  const BlockCosts dma = MeasureBlocks(true);
  report.AtMost("with DMA: register accesses per value", dma.accessesPerValue, 1.01);
  report.AtMost("with DMA: allocations in 20 blocks", dma.allocations, 0);
  report.AtMost("with DMA: blocks not read straight into DIAdem's buffer", dma.blocksCopied, 0);
  return report.ExitCode();
}
