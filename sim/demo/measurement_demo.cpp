// Measures four known signals on a cold simulated card, through the driver that ships.

#include <windows.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <numeric>
#include <span>
#include <string>
#include <vector>

#include "common/text.h"
#include "sim/diadem/diadem.h"
#include "sim/machine.h"

namespace kx9::sim {
namespace {

using namespace std::chrono_literals;

// One second, which holds whole periods of every signal.
constexpr int kScans = 10'000;
// The number of scans is also the rate in hertz: a change of kScans alters the rate, while the
// measurement still lasts one second.
constexpr double kInterval = 1.0 / kScans;

// A step of the 16-bit converter is 0.3 mV.
constexpr double kToleranceVolts = 0.001;

struct Figures {
  double minimum;
  double maximum;
  double rms;
};

// The signal is a plain function pointer, so the lambdas in the table cannot capture anything.
struct KnownSignal {
  const char* name;
  int input;
  double (*volts)(double seconds);
  Figures expected;
};

// The part of the period that has passed, from 0 to below 1. The small addend keeps an instant on
// an edge from being rounded to just before it: the 10 Hz square at 0.05 s has to be at phase 0.5,
// where it is 0 V, and not at 0.4999..., where it is still 4 V.
double Phase(double seconds, double hertz) { return std::fmod(seconds * hertz + 1e-9, 1.0); }

// The inputs from 16 on belong to the card's second converter.
const KnownSignal kSignals[] = {
    {"sine, 5 V, 50 Hz",
     0,
     [](double t) { return 5 * std::sin(2 * std::numbers::pi * Phase(t, 50)); },
     {-5, 5, 5 / std::numbers::sqrt2}},
    {"square, 0 to 4 V, 10 Hz",
     1,
     [](double t) { return Phase(t, 10) < 0.5 ? 4.0 : 0.0; },
     {0, 4, 4 / std::numbers::sqrt2}},
    {"triangle, 9 V, 5 Hz",
     16,
     [](double t) { return 36 * std::abs(Phase(t, 5) - 0.5) - 9; },
     {-9, 9, 9 / std::numbers::sqrt3}},
    {"constant, -2.5 V", 17, [](double) { return -2.5; }, {-2.5, -2.5, 2.5}},
};

// The values must not be empty, since there is no minimum of nothing. The product of the values
// with themselves is the sum of squares: 5000 values of 4 V and 5000 of 0 V give 80000, a mean of
// 8 and an RMS of 2.828.
Figures FiguresOf(std::span<const double> volts) {
  const auto [minimum, maximum] = std::ranges::minmax(volts);
  const double squares = std::inner_product(volts.begin(), volts.end(), volts.begin(), 0.0);
  return {minimum, maximum, std::sqrt(squares / volts.size())};
}

bool PrintFigure(double measured, double expected) {
  std::printf("  %7.3f (%6.3f)", measured, expected);
  return std::abs(measured - expected) <= kToleranceVolts;
}

// True when every channel has what its signal should give.
bool PrintFigures(const HostInputGroup& group) {
  std::printf("  %-5s  %-23s  %16s  %16s  %16s\n", "input", "signal", "minimum", "maximum", "RMS");
  bool allAgree = true;
  // Channels of the group are counted in the order of kSignals, as PrepareGroup added them, and
  // not by input: input 16 is channel 2.
  for (size_t channel = 0; const KnownSignal& signal : kSignals) {
    const std::vector<double> volts = group.Values(channel++);
    std::printf("  %5d  %-23s", signal.input, signal.name);
    // A channel with too few values differs without any figures, as there would be no full second
    // to take below.
    bool agrees = volts.size() >= kScans;
    if (agrees) {
      // Values beyond the first second are left out, because the expected figures hold for whole
      // periods only.
      const Figures measured = FiguresOf(std::span(volts).first(kScans));
      // Each figure is printed by the call that checks it, so a short-circuiting && would leave
      // columns out after the first mismatch.
      agrees &= PrintFigure(measured.minimum, signal.expected.minimum);
      agrees &= PrintFigure(measured.maximum, signal.expected.maximum);
      agrees &= PrintFigure(measured.rms, signal.expected.rms);
    }
    std::printf("  %s\n", agrees ? "ok" : "DIFFERS");
    allAgree &= agrees;
  }
  return allAgree;
}

void StartColdCard(Machine& machine, Diadem& diadem) {
  Card& card = machine.PlugCold(kTervano);
  for (const KnownSignal& signal : kSignals) {
    // The function that is connected keeps a reference to the signal. It may do so because
    // kSignals lives as long as the program; a local table would be gone when this function
    // returns.
    card.inputs.ConnectAnalog(signal.input, [&](Instant at) { return signal.volts(at.seconds); });
  }
  diadem.Load();
  diadem.OpenConfiguration();

  const std::string board = BoardName(card.model.name, 0);
  diadem.AddDevice(board);
  std::printf("The driver has booted the cold card %s and loaded %zu records of its kernel.\n",
              board.c_str(), card.program.size());
  std::puts("What it has identified:");
  for (const std::string& line : machine.traces.Lines()) {
    const bool identifies = Contains(line, "revision") || Contains(line, "extension");
    if (identifies) std::printf("  %s\n", line.c_str());
  }
}

HostInputGroup& PrepareGroup(Diadem& diadem, Mode mode) {
  std::vector<HostChannel> channels;
  for (const KnownSignal& signal : kSignals) channels.push_back({"Analog_In", signal.input});
  // Leaves the new group as the only one, so a group from an earlier call must no longer be used
  // after this.
  diadem.RemoveGroups();
  HostInputGroup& group = diadem.AddInputGroup(mode, channels);
  group.interval = kInterval;
  group.valuesPerChannel = kScans;
  // Comes last, when the interval and the number of values have been set.
  diadem.Prepare();
  return group;
}

bool MeasureInBlocks(Machine& machine, Diadem& diadem) {
  const HostInputGroup& group = PrepareGroup(diadem, Mode::kBlocks);
  diadem.Start();
  // The limit is included, so there are 21 rounds and 1.05 s pass, a little more than the second
  // that is measured. Each round is worth 500 scans at 10 kHz.
  for (auto elapsed = 0ms; elapsed <= 1s; elapsed += 50ms) {
    machine.clock.Advance(50ms);
    diadem.Transfer();
  }
  diadem.Finish();

  std::printf("\nOne second at 10 kHz in %zu blocks, in volts (expected):\n",
              group.blockScans.size());
  return PrintFigures(group);
}

bool MeasureToDisk(Diadem& diadem) {
  HostInputGroup& group = PrepareGroup(diadem, Mode::kToDisk);
  diadem.Start();
  diadem.Finish();
  // Puts the file's values into the group, so that PrintFigures can judge both measurements in the
  // same way.
  group.AppendScans(diadem.DataFileValues());

  std::printf("\nThe same measurement to disk, read back from %s:\n",
              diadem.DataFilePath().c_str());
  return PrintFigures(group);
}

// True when nobody has anything to complain of.
bool PrintComplaints(Machine& machine, const Diadem& diadem) {
  // Gathers what the machine and the host object have noted; a warning fails the demo just as an
  // error does.
  std::vector<std::string> complaints = machine.TakeBreaches();
  complaints.insert(complaints.end(), diadem.Breaches().begin(), diadem.Breaches().end());
  for (const Report& error : diadem.Errors()) complaints.push_back(Concat("error ", error.number));
  for (const Report& warning : diadem.Warnings()) {
    complaints.push_back(Concat("warning ", warning.number));
  }
  for (const std::string& complaint : complaints) std::printf("FAILED: %s\n", complaint.c_str());
  return complaints.empty();
}

}  // namespace
}  // namespace kx9::sim

int main(int argc, char** argv) {
  using namespace kx9::sim;
  Machine machine;
  Diadem diadem(machine);

  StartColdCard(machine, diadem);
  bool good = MeasureInBlocks(machine, diadem);
  good &= MeasureToDisk(diadem);
  // The argument is put straight before the file name, so a folder has to end with its separator.
  // A file of that name is overwritten.
  if (argc > 1) {
    // The host folder goes with the machine, the folder that the demo was given stays.
    CopyFileA(diadem.DataFilePath().c_str(), kx9::Concat(argv[1], "KX9PCI.I32").c_str(), FALSE);
  }
  // Unloading comes before the complaints are collected, so that those it causes count too.
  diadem.Unload();
  good &= PrintComplaints(machine, diadem);
  return good ? 0 : 1;
}
