// The lists that the driver's dialog and the blocks' dialogs both offer. An item's position is the
// number that is stored.
#pragma once

#include <string>
#include <utility>

#include "ui/form/description.h"

namespace kx9::ui {

inline Element EdgeList(std::string name) {
  return ComboBox(std::move(name), {"steigende Flanke", "fallende Flanke"});
}

inline Texts OversamplingChoices() {
  return {"kein Oversampling", "2x Oversampling", "4x Oversampling", "8x Oversampling",
          "16x Oversampling"};
}

inline Texts CounterResolutionChoices() { return {"1 Hz", "10 Hz", "100 Hz", "1000 Hz"}; }

inline Texts TriggerTypeChoices() {
  return {"MaxTrigger",
          "MinTrigger",
          "SchwelleUnterschritten",
          "SchwelleUeberschritten",
          "SetFensterTrigger",
          "GradientenUnterschritten",
          "GradientenUeberschritten",
          "GradientenFenster"};
}

inline Texts FilterKindChoices() { return {"FIR-Filter", "IIR-Filter"}; }

inline Texts FilterResponseChoices() { return {"Tiefpass", "Hochpass", "Bandpass", "Bandsperre"}; }

inline Texts FilterWindowChoices() {
  return {"Rechteck", "Hanning", "Hamming", "Blackman", "Kaiser", "Barlett", "Dolph-Tschebyscheff"};
}

inline Texts IirMethodChoices() {
  return {"Butterworth", "Tschebyscheff 1", "Tschebyscheff 2", "Cauer"};
}

inline Texts ControllerTypeChoices() { return {"PID Typ 1", "PID Typ 2"}; }

}  // namespace kx9::ui
