// What the block package and its dialogs leave behind when they are used again and again.

#include <string>

#include "bench/endurance.h"
#include "common/block_records/dialog_exports.h"
#include "sim/block_host/block_rig.h"
#include "sim/fltcalc/fltcalc.h"
#include "sim/machine.h"
#include "sim/user/user.h"
#include "sim/windows/paths.h"

namespace kx9::bench {
namespace {

using namespace sim;

// Two analog inputs, of which the first has a filter.
InputSignalDefinition FilteredInputs() {
  InputSignalDefinition record = BipolarInputs({0, 1});
  // The first input alone is filtered, so a run can prove that a filter was set while the second
  // input goes without one.
  record.filtersActive = record.filterOn[0] = 1;
  record.filters[0] = {.corner1 = 100, .corner2 = 200, .attenuation1 = 40, .attenuation2 = 3};
  return record;
}

// What the host's file holds of an input block and the output block that follows it.
struct Diagram {
  std::string input;
  std::string output;
};

Diagram DrawDiagram() {
  // Both blocks are placed and saved in a rig that is gone on return. Only the two strings
  // survive, so another host can restore the blocks from them.
  BlockRig rig;
  return {rig.host.Save(rig.Place(FilteredInputs())),
          rig.host.Save(rig.Place(OutputSignal(OutputSignalKind::kAnalog, {0, 1})))};
}

// Takes the two blocks through a whole life in one host: restore, prepare, start, step, stop,
// destroy. It throws through Require as soon as a stage fails, so a round that did nothing cannot
// pass for one that left nothing behind.
void Simulate(BlockHost& host, Kx9Dll& library, const Diagram& diagram) {
  constexpr int kSteps = 5;
  LibraryCard& card = library.cards[0];
  // The library and its card outlive the round. The resize adds codes only when the card holds
  // fewer than five steps need, and the read position goes back to the start for each round.
  card.inputCodes.resize(kSteps * host.valuesPerStep);
  card.inputCodesRead = 0;

  HostBlock& input = host.Restore(kInputBlock, diagram.input);
  HostBlock& output = host.Restore(kOutputBlock, diagram.output);
  Require(host.Prepare(), "the blocks to accept the run");
  host.Start();
  for (int step = 0; step < kSteps; ++step) {
    host.Step(input);
    // The output block works on what the input block has just put out, so the hand-over has to
    // stand between their two steps.
    input.ForwardTo(output);
    host.Step(output);
    Require(output.Take().has_value(), "data to pass both blocks");
  }
  host.Stop();
  // SimulationRuns uses one host for all its rounds, so blocks that were not destroyed would pile
  // up there and show as growth.
  host.Destroy(input);
  host.Destroy(output);

  Require(!library.TakeCalls({"SetFilterList"}).empty(), "a filter");
  Require(library.breaches.empty() && card.openHandles == 0, "no breach and no open card");
}

void SimulationRuns(Endurance& endurance) {
  // Drawn once, outside the repeated work, so that placing and saving the blocks is not part of a
  // round.
  const Diagram diagram = DrawDiagram();
  BlockRig rig;
  const Fltcalc fltcalc(rig.system.hostFolder);
  endurance.Repeat(1000, "simulation runs", [&] { Simulate(rig.host, rig.library, diagram); });
}

void ReloadingThePackage(Endurance& endurance) {
  const Diagram diagram = DrawDiagram();
  System system;
  Kx9Dll library(system.hostFolder);
  const Fltcalc fltcalc(system.hostFolder);
  endurance.Repeat(100, "loads of KX9Paket.DLL, each with a simulation run", [&] {
    // The host of the round before went out of scope at the end of the lambda. If anything still
    // held the package then, this round would not load it afresh, and the trial would measure
    // something else.
    Require(GetModuleHandleA("KX9Paket.DLL") == nullptr, "the package to be unloaded");
    BlockHost host(system.hostFolder);
    Simulate(host, library, diagram);
  });
}

void Close(Window& window) { window.CloseBySystemMenu(); }

// The dialogs that ship, loaded, and called as the block package calls them.
class Dialogs {
 public:
  void EditInput() const {
    InputSignalDefinition record = FilteredInputs();
    Operate([&] { dll_.Export<decltype(ShowInput)>(1)(&record); },
            [](Window& dialog) {
              dialog.Reach(kPreview);
              // The click leads to two more windows, answered in turn: an input box that gets
              // 1000, and one that is closed by its system menu. Only then does the script go on
              // to confirm the dialog.
              Operate([&] { dialog.Click(kPreview); }, {AnswerInputBox("1000"), Close});
              dialog.Click(kOk);
            });
  }

  void EditOutput() const {
    OutputSignalDefinition record = OutputSignal(OutputSignalKind::kAnalog, {0, 1});
    Operate([&] { dll_.Export<decltype(ShowOutput)>(2)(&record); },
            [](Window& dialog) { dialog.Click(kOk); });
  }

  void ShowCard() const {
    Operate([&] { dll_.Export<decltype(ShowInfo)>(3)(0); }, Close);
  }

 private:
  static constexpr char kOk[] = "Button2";
  static constexpr char kPreview[] = "SpeedButton65";

  // The DLL is loaded for as long as this object lives. One object for all rounds tests the
  // openings alone, and one object per round tests loading as well.
  LoadedDll dll_{ShippedPath("KX9_DEFS.DLL")};
};

// Members are initialised in the order of their declaration, and both the card and the filter
// library need the machine, so it has to stay first.
struct DialogRig {
  Machine machine;
  Card& card = machine.Plug(kFenn);
  Fltcalc fltcalc{machine.hostFolder};
};

void DialogOpenings(Endurance& endurance) {
  const DialogRig rig;
  const Dialogs dialogs;
  endurance.Repeat(100, "openings of the input dialog and its preview",
                   [&] { dialogs.EditInput(); });
  endurance.Repeat(100, "openings of the output dialog", [&] { dialogs.EditOutput(); });
  endurance.Repeat(100, "openings of the card information", [&] { dialogs.ShowCard(); });
}

void ReloadingTheDialogs(Endurance& endurance) {
  const DialogRig rig;
  endurance.Repeat(100, "loads of KX9_DEFS.DLL, each with all its dialogs", [] {
    Require(GetModuleHandleA("KX9_DEFS.DLL") == nullptr, "the dialogs to be unloaded");
    const Dialogs dialogs;
    dialogs.EditInput();
    dialogs.EditOutput();
    dialogs.ShowCard();
  });
}

}  // namespace
}  // namespace kx9::bench

int main(int count, char** arguments) {
  using namespace kx9::bench;
  // The trials share one process. Those that reload a DLL begin by requiring that it is absent, so
  // they also depend on the trials before them having let go of it.
  return Endurance(count, arguments)
      .Run({SimulationRuns, ReloadingThePackage, DialogOpenings, ReloadingTheDialogs});
}
