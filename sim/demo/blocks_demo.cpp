// Runs an input block into an output block through the package that ships, then saves both and
// runs what it has restored.

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <string>

#include "sim/block_host/block_rig.h"

namespace kx9::sim {
namespace {

constexpr int kSteps = 10;
constexpr int kScansPerStep = 100;
constexpr int kScans = kSteps * kScansPerStep;

// 10 V comes to 524288 codes.
constexpr double kCodesPerVolt = 52428.8;
// About five codes.
constexpr double kToleranceVolts = 0.0001;

struct KnownSignal {
  const char* name;
  double (*volts)(int scan);
  // The code that the converter makes of a voltage, given the channel's gain and range.
  double (*code)(double volts);
};

// The first signal peaks at 2 V, which the gain makes 8 V or 419430 codes. The second is shifted
// and doubled, so that 0 V gives -524288 and 5 V gives 0.
const KnownSignal kSignals[] = {
    {"sine, 2 V, at a gain of 4",
     [](int scan) { return 2 * std::sin(2 * std::numbers::pi * scan / 200); },
     [](double volts) { return 4 * volts * kCodesPerVolt; }},
    {"ramp, 0 to 9.99 V, unipolar", [](int scan) { return scan / 100.0; },
     [](double volts) { return 2 * (volts - 5) * kCodesPerVolt; }},
};
constexpr int kChannels = std::size(kSignals);

// The gain and range set here belong to the code functions of kSignals: change one and the other
// has to follow, or the outputs no longer match the volts.
InputSignalDefinition InputRecord() {
  InputSignalDefinition record = BipolarInputs({0, 1});
  record.channels[0].gain = 2;
  record.channels[1].range = SignalInputRange::kUnipolar;
  return record;
}

void ConnectSignals(LibraryCard& card) {
  // PrintOutputs expects an exact number of values, so those of an earlier run must be gone.
  card.outputCodes.clear();
  for (int scan = 0; scan < kScans; ++scan) {
    for (const KnownSignal& signal : kSignals) {
      // Values lie scan by scan, with the channels in the order of kSignals.
      card.inputCodes.push_back(std::lround(signal.code(signal.volts(scan))));
    }
  }
}

// True when every output has followed its input. The outputs begin with one frame of 0 V.
bool PrintOutputs(const LibraryCard& card) {
  // Two channels and 1000 scans make 2002 values with the leading frame. The check also keeps the
  // indexing below within the vector.
  if (card.outputCodes.size() != (1 + kScans) * kChannels) {
    std::printf("FAILED: %zu values have reached the outputs\n", card.outputCodes.size());
    return false;
  }
  bool allAgree = true;
  for (int channel = 0; channel < kChannels; ++channel) {
    double worst = 0;
    for (int scan = 0; scan < kScans; ++scan) {
      const double volts = card.outputCodes[(1 + scan) * kChannels + channel] / kCodesPerVolt;
      worst = std::max(worst, std::abs(volts - kSignals[channel].volts(scan)));
    }
    std::printf("  output %d  %-28s  largest error %.6f V  %s\n", channel, kSignals[channel].name,
                worst, worst <= kToleranceVolts ? "ok" : "DIFFERS");
    allAgree &= worst <= kToleranceVolts;
  }
  return allAgree;
}

bool Run(BlockRig& rig, HostBlock& input, HostBlock& output) {
  LibraryCard& card = rig.library.cards[0];
  ConnectSignals(card);
  rig.library.TakeCalls();

  // A refusal does not end the run; it only counts in the result, after the outputs have been
  // printed.
  const bool accepted = rig.host.Prepare();
  rig.host.Start();
  for (int step = 0; step < kSteps; ++step) {
    // The order matters: the input has to have its values before they are forwarded, and the
    // output needs them before its own step.
    rig.host.Step(input);
    input.ForwardTo(output);
    rig.host.Step(output);
    output.Take();
  }
  rig.host.Stop();

  std::printf("  %d steps of %d scans, %zu calls of KX9DLL, %d card handles left open\n", kSteps,
              kScansPerStep, rig.library.calls.size(), card.openHandles);
  // PrintOutputs stands first so that its table appears even when one of the other conditions
  // fails.
  return PrintOutputs(card) && accepted && card.openHandles == 0;
}

}  // namespace
}  // namespace kx9::sim

int main() {
  using namespace kx9::sim;
  BlockRig rig;
  // 200 values, which are 100 scans of both channels.
  rig.host.valuesPerStep = kScansPerStep * kChannels;

  std::puts("An input block, linked to an output block:");
  HostBlock& input = rig.Place(InputRecord());
  HostBlock& output = rig.Place(OutputSignal(kx9::OutputSignalKind::kAnalog, {0, 1}));
  bool good = Run(rig, input, output);

  const std::string inputImage = rig.host.Save(input);
  const std::string outputImage = rig.host.Save(output);
  // From here on the two images are all that the second run has to build its blocks from.
  rig.host.Destroy(input);
  rig.host.Destroy(output);

  std::printf("\nBoth saved (%zu and %zu bytes), deleted and restored:\n", inputImage.size(),
              outputImage.size());
  // The operator does not short-circuit, so the restored blocks run even if the first pair has
  // failed.
  good &= Run(rig, rig.host.Restore(kInputBlock, inputImage),
              rig.host.Restore(kOutputBlock, outputImage));

  for (const std::string& breach : rig.library.breaches) {
    std::printf("FAILED: %s\n", breach.c_str());
  }
  return good && rig.library.breaches.empty() ? 0 : 1;
}
