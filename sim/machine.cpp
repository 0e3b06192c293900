#include "sim/machine.h"

#include <stdexcept>

#include "common/text.h"

namespace kx9::sim {

Machine::Machine() {
  for (const KernelProgram& kernel : {StandardKernel(), TervanoKernel()}) {
    hostFolder.Write(kernel.fileName, kernel.FileText());
  }
}

Card& Machine::Plug(const CardModel& model, Stage stage) {
  if (cards_.size() == kSlots) throw std::length_error("no slot is free");
  Card& card = cards_.emplace_back(model, stage, clock);
  driver.Add(card);
  return card;
}

std::vector<std::string> Machine::TakeBreaches() {
  std::vector<std::string> breaches = driver.breaches.Take();
  for (size_t number = 0; number < cards_.size(); ++number) {
    for (const std::string& breach : cards_[number].TakeBreaches()) {
      breaches.push_back(Concat("card ", number, ": ", breach));
    }
  }
  return breaches;
}

}  // namespace kx9::sim
