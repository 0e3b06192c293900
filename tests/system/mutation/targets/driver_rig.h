// DIAdem with the driver that ships, ready for one short measurement after the other.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "sim/diadem/diadem.h"
#include "sim/machine.h"

namespace kx9::sim {

inline constexpr char kAnalogIn[] = "Analog_In";
inline constexpr char kGenerator[] = "Analog_Function";

inline constexpr Mode kStreamingModes[] = {Mode::kBuffered, Mode::kToDisk, Mode::kBlocks};

struct MeasurementPlan {
  int card = 0;
  Mode mode = Mode::kBlocks;
  std::vector<HostChannel> inputs;
  std::vector<HostChannel> outputs;
};

class DriverRig {
 public:
  // The cards are plugged in at once; `Load` has the driver start them.
  explicit DriverRig(std::span<const CardModel> models, Stage stage = Stage::kKernel);
  void Load();

  std::string Board(int card) { return BoardName(machine.CardAt(card).model.name, card); }

  // Like DIAdem, it starts nothing after an error. Ends with `Judge`.
  bool Measure(const MeasurementPlan& plan);

  // A user opens the hardware dialog, looks at the card information, and leaves with OK where
  // possible.
  void VisitDialog(const Subject& subject);

  // Fails the test for what the driver must not do. True when it had nothing to report.
  bool Judge();

  // A card that is not what the driver was told it is gets commands that it cannot follow.
  bool cardsAreMisdescribed = false;

  Machine machine;
  Diadem diadem{machine};

 private:
  void AddGroups(const MeasurementPlan& plan);
  void Run();
};

}  // namespace kx9::sim
