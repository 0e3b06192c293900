// DIAdem with two simulated cards and a few channels that are already set up, to show the hardware
// dialog with.
#pragma once

#include <string>

#include "sim/diadem/diadem.h"
#include "sim/fltcalc/fltcalc.h"
#include "sim/machine.h"
#include "sim/windows/paths.h"

namespace kx9::sim {

class TestStand {
 public:
  explicit TestStand(Machine& machine) : fltcalc_(machine.hostFolder), diadem_(machine) {
    machine.Plug(kTervano);
    machine.Plug(kOldFirmware);
    InstallCaptionFiles(machine.hostFolder);
    machine.hostFolder.Copy(ShippedPath(kDriverFile), kDriverFile);
    diadem_.Load();
    diadem_.OpenConfiguration();
    diadem_.Configure(analogInputs_,
                      {"FltEn=1|1|", "FltMds=0|1|", "FltPrm0=2|0|", "Frq0=1000|1000|",
                       "Frq1=1500|2000|", "Dldmpf=1|3|", "Spdmpf=40|40|", "ActTrig=1",
                       "PreTrig=500", "StaAkt=1|", "StaTyp=3|", "StaVal1=2560|", "StaAbSta=1|"});
  }

  // Like DIAdem, each goes on with the board and the handle type that the user has chosen.
  void EditAnalogInputs() {
    analogInputs_ =
        diadem_.ShowDialog(analogInputs_, {{"Druck", 0}, {"Drehmoment", 1}, {"Temperatur", 2}});
  }
  void EditCounters() { counters_ = diadem_.ShowDialog(counters_, {{"Drehzahl", 0}, {"Weg", 1}}); }
  void EditGenerators() {
    generators_ = diadem_.ShowDialog(generators_, {{"Anregung", 0}, {"Sollwert", 1}});
  }

 private:
  static constexpr char kDriverFile[] = "AddInfo\\KX9SERIES.DLL";

  Fltcalc fltcalc_;
  Diadem diadem_;
  const std::string board_ = BoardName(kTervano.name, 0);
  Subject analogInputs_ = Subject::Inputs(board_, "Analog_In");
  Subject counters_ = Subject::Inputs(board_, "Counter_In");
  Subject generators_ = Subject::Outputs(board_, "Analog_Function");
};

}  // namespace kx9::sim
