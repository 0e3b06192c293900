// How long the input block takes for an analog step, and what it allocates.
#include <utility>
#include <vector>

#include "bench/measure.h"
#include "sim/block_host/block_rig.h"
#include "sim/windows/allocation_counter.h"
#include "sim/windows/import_patch.h"

namespace kx9::bench {
namespace {

constexpr int kValues = 16384;
constexpr int kStepsPerRun = 100;

template <typename Work>
double MicrosecondsEach(Work&& work) {
  const auto run = [&] {
    for (int step = 0; step < kStepsPerRun; ++step) work();
  };
  return BestSeconds(run) / kStepsPerRun * 1e6;
}

[[gnu::noipa]] void PlainLoop(const int32_t* codes, float* volts, int count, double factor) {
  for (int i = 0; i < count; ++i) volts[i] = static_cast<float>(codes[i] * factor);
}

// Wine asks its server process for a window's children, which takes longer than the package's own
// work. Windows answers within the process, as this does: the input block's window shows its one
// output. So the step is judged with this answer, and the figure through Wine's server is shown.
HWND WINAPI AnswerChildAtOnce(HWND window, int id) { return id == 1100 ? window : nullptr; }

int Run() {
  sim::BlockRig rig;
  sim::LibraryCard& card = rig.library.cards[0];
  for (int i = 0; i < kValues; ++i) card.inputCodes.push_back(i * 61 - 500000);
  sim::HostBlock& block = rig.Place(sim::BipolarInputs({0, 1, 2, 3, 4, 5, 6, 7}));
  rig.host.valuesPerStep = kValues;
  rig.host.Prepare();
  rig.host.Start();
  rig.library.logsCalls = false;

  // The host hands out the same block every time: making one is its cost, not the package's.
  const UniqueGlobalBlock data(sim::NewDataBlock(kValues));
  rig.host.supplyDataBlock = [&](int32_t) { return data.get(); };
  int missedSteps = 0;
  const auto step = [&] {
    card.inputCodesRead = 0;
    rig.host.questions.clear();
    rig.host.Step(block);
    if (std::exchange(block.GetConnectors().outputData[0], nullptr) == nullptr) ++missedSteps;
  };
  step();

  const sim::AllocationCounter allocations(rig.host.PackageModule());
  const double wholeTime = MicrosecondsEach(step);
  const sim::ImportPatch children("user32.dll", "GetDlgItem", &AnswerChildAtOnce,
                                  rig.host.PackageModule());
  const double ownTime = MicrosecondsEach(step);
  std::vector<float> volts(kValues);
  const double loopTime = MicrosecondsEach(
      [&] { PlainLoop(card.inputCodes.data(), volts.data(), kValues, 10.0 / 524288); });

  Report report("Simulation blocks: an analog step of 16,384 values, into a block that is reused");
  report.Show("plain scaling loop, microseconds", loopTime);
  report.AtMost("step / plain loop, GetDlgItem answered by the bench", ownTime / loopTime, 2);
  report.Show("step / plain loop, GetDlgItem answered by Wine's server", wholeTime / loopTime);
  report.AtMost("allocations while the run is under way", allocations.Count(), 0);
  report.AtMost("steps that put out no data", missedSteps, 0);
  return report.ExitCode();
}

}  // namespace
}  // namespace kx9::bench

int main() { return kx9::bench::Run(); }
