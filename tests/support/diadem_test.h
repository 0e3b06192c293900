// The fixture of the tests in which DIAdem meets cards through the driver that ships.
#pragma once

#include <gmock/gmock.h>

#include <utility>
#include <vector>

#include "sim/diadem/diadem.h"
#include "tests/support/machine_test.h"

namespace kx9::sim {

// An error or warning fails the test, unless the test has taken it.
class DiademTest : public MachineTest {
 protected:
  ~DiademTest() override {
    diadem.Unload();
    EXPECT_THAT(diadem.Breaches(), testing::IsEmpty());
    EXPECT_THAT(diadem.Errors(), testing::IsEmpty());
    EXPECT_THAT(diadem.Warnings(), testing::IsEmpty());
  }

  // Plugs the cards in, loads the driver and makes card n DIAdem's device n + 1. Answers card 0.
  Card& Install(const std::vector<CardModel>& models, Stage stage = Stage::kKernel) {
    for (const CardModel& model : models) machine.Plug(model, stage);
    diadem.Load();
    diadem.OpenConfiguration();
    for (size_t card = 0; card < models.size(); ++card) diadem.AddDevice(Board(card));
    return machine.CardAt(0);
  }

  std::string Board(size_t card = 0) { return BoardName(machine.CardAt(card).model.name, card); }

  void ConfigureBoard(const std::vector<std::string>& lines, size_t card = 0) {
    diadem.Configure(Subject::Board(Board(card)), lines);
  }
  void ConfigureInputs(const std::string& type, const std::vector<std::string>& lines) {
    diadem.Configure(Subject::Inputs(Board(), type), lines);
  }

  std::vector<Report> TakeErrors() { return std::exchange(diadem.Messages().errors, {}); }
  std::vector<Report> TakeWarnings() { return std::exchange(diadem.Messages().warnings, {}); }

  Diadem diadem{machine};
};

}  // namespace kx9::sim
