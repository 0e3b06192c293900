// What DIAdem's driver leaves behind when it is used again and again.

#include <chrono>
#include <vector>

#include "bench/endurance.h"
#include "sim/diadem/diadem.h"
#include "sim/fltcalc/fltcalc.h"
#include "sim/machine.h"
#include "sim/user/user.h"

namespace kx9::bench {
namespace {

using namespace sim;
using namespace std::chrono_literals;

// Puts the driver through whole cycles of use with a simulated DIAdem and one simulated card, and
// has Endurance look for growth after the first round. A Rig holds the parts that the trials
// share. Load has to come before a measurement or a dialog, since it opens the configuration that
// both work on. Three trials load once and repeat the work, while Reloading also loads and unloads
// the driver in each round.
constexpr Mode kModes[] = {Mode::kSingleValues, Mode::kBuffered, Mode::kToDisk, Mode::kBlocks,
                           Mode::kInterrupt};

// One card, whose first input has a filter and whose generator plays a square wave and a DAT file.
struct Rig {
  void Load() {
    InstallCaptionFiles(machine.hostFolder);
    diadem.Load();
    diadem.OpenConfiguration();
    diadem.Configure(inputs, {"FltEn=1|", "Frq0=100|", "Frq1=200|", "Dldmpf=1|", "Spdmpf=40|"});
    // Eight floats of zero, as many as the header below declares. The header's path then goes into
    // the generator's configuration, so both files have to be written first.
    machine.hostFolder.Write("zeros.R32", std::string(8 * sizeof(float), '\0'));
    const std::string header = machine.hostFolder.Write(
        "zeros.dat",
        "#BEGINCHANNELHEADER\r\n211,zeros.R32\r\n220,8\r\n221,1\r\n#ENDCHANNELHEADER\r\n");
    diadem.Configure(Subject::Outputs(board, "Analog_Function"),
                     {"Funktion=6|1|", "Ampl=2560|2560|", "Multi=1|1|", "NumberOfValues=4|4|",
                      "Dat_Kanal=0|", "Frequenz=100", "HDatNam=" + header + "|"});
  }

  void Measure(Mode mode) {
    const bool ticks = mode == Mode::kInterrupt;
    // Written in every cycle, as 1 or 0, because the configuration outlasts the cycle and would
    // otherwise keep the setting of the mode before.
    diadem.Configure(inputs, {Concat("InterruptMeasureMode=", int{ticks})});
    // Interrupt mode has no group mode of its own here: it is a group of single values that is
    // served by Tick instead of Transfer.
    HostInputGroup& group = diadem.AddInputGroup(
        ticks ? Mode::kSingleValues : mode,
        {{"Analog_In", 0}, {"Analog_In", 1}, {"Digital_In_Byte", 0}, {"Counter_In", 1}});
    group.valuesPerChannel = 50;
    diadem.AddOutputGroup(Mode::kSingleValues, {{"Analog_Out", 2}, {"Digital_Out_Bit", 16}})
        .Queue(0, 1000);
    // A generator holds the acquisition back until it starts, which in the other modes is too late.
    const bool generates = mode == Mode::kSingleValues || mode == Mode::kBlocks;
    if (generates) {
      diadem.AddOutputGroup(Mode::kSingleValues, {{"Analog_Function", 0}, {"Analog_Function", 1}});
    }

    diadem.Prepare();
    diadem.Start();
    // The simulated clock has to move between start and transfer, so that the card has had time to
    // collect values.
    machine.clock.Advance(100ms);
    ticks ? diadem.Tick() : diadem.Transfer();
    diadem.Finish();

    RequireNoComplaints();
    // In this mode the values are in the data file, not in the group. Adding them to the group
    // lets the next check serve all modes alike.
    if (mode == Mode::kToDisk) group.AppendScans(diadem.DataFileValues());
    Require(!group.Raw(0).empty(), Concat("values in mode ", static_cast<int>(mode)));
    // Reads as an implication: generated values are required only in the modes that added the
    // generator's group.
    Require(!generates || !card.outputStream.Received(0).empty(), "generated values");
    // The rig is used for the next cycle as well, which must not start with the groups of this
    // one.
    diadem.RemoveGroups();
  }

  // The user looks at the card's information and at the filter, and confirms.
  void EditInputs() {
    const Script close = [](Window& window) { window.CloseBySystemMenu(); };
    Operate(
        [&] {
          diadem.ShowDialog(inputs, {{"Druck", 0}});
        },
        [&](Window& dialog) {
          // A button that opens a further window is clicked within an Operate of its own, whose
          // script deals with that window before the outer script goes on.
          dialog.Reach("Button1");
          Operate([&] { dialog.Click("Button1"); }, close);
          dialog.Reach("Button3");
          Operate([&] { dialog.Click("Button3"); }, {AnswerInputBox("1000"), close});
          dialog.Click("OKButton");
        });
    Require(!diadem.Text(inputs).empty(), "a configuration text");
    RequireNoComplaints();
  }

  void RequireNoComplaints() {
    Require(diadem.Errors().empty() && diadem.Warnings().empty(), "no report to DIAdem");
    Require(diadem.Breaches().empty() && machine.TakeBreaches().empty(), "no breach");
    Require(machine.messageBoxes.Shown().empty(), "no message box");
  }

  // The order of these members matters: the card, the filter library and DIAdem are built on the
  // machine, and the device and the subject need the board's name.
  Machine machine;
  Card& card = machine.Plug(kFenn);
  Fltcalc fltcalc{machine.hostFolder};
  Diadem diadem{machine};
  const std::string board = BoardName(kFenn.name, 0);
  const int device = diadem.AddDevice(board);
  const Subject inputs = Subject::Inputs(board, "Analog_In");
};

void MeasurementCycles(Endurance& endurance) {
  Rig rig;
  rig.Load();
  // One round covers all five modes, so whatever a mode sets up on its first use is there before
  // the gauges are set to zero.
  endurance.Repeat(200, "rounds of 5 measurement cycles, one in each mode", [&] {
    for (const Mode mode : kModes) rig.Measure(mode);
  });
}

void StartUpWindow(Endurance& endurance) {
  Rig rig;
  rig.Load();
  endurance.Repeat(100, "cold starts with the start-up window", [&] {
    // Without the power cycle only the first round would find a cold card.
    rig.card.PowerCycle();
    rig.Measure(Mode::kSingleValues);
  });
}

void HardwareDialog(Endurance& endurance) {
  Rig rig;
  rig.Load();
  endurance.Repeat(100, "openings of the hardware dialog, its card information and its preview",
                   [&] { rig.EditInputs(); });
}

void Reloading(Endurance& endurance) {
  Rig rig;
  endurance.Repeat(
      100, "loads of KX9SERIES.DLL, each with a cold start, the dialog and a measurement", [&] {
        rig.card.PowerCycle();
        rig.Load();
        rig.EditInputs();
        rig.Measure(Mode::kBlocks);
        rig.diadem.Unload();
        // Checked at the end of each round, since a driver that stayed loaded would turn the next
        // Load into something other than a fresh start.
        Require(GetModuleHandleA("KX9SERIES.DLL") == nullptr, "the driver to be unloaded");
      });
}

}  // namespace
}  // namespace kx9::bench

int main(int count, char** arguments) {
  using namespace kx9::bench;
  return Endurance(count, arguments)
      .Run({MeasurementCycles, StartUpWindow, HardwareDialog, Reloading});
}
