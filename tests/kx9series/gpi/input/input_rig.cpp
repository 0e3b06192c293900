/*
 * Brings a simulated card and DIAdem to the point where one input group is set up, and checks at
 * the end that neither side reported a breach. The constructor only loads the host side. A test
 * can therefore still change the settings, the group or the card's faults until SetUp runs the
 * host's commands in order.
 */
#include "tests/kx9series/gpi/input/input_rig.h"

#include "common/text.h"

namespace kx9::sim {

std::string At(const std::string& key, int channel, int value) {
  return Concat(key, "=", std::string(channel, '|'), value, "|");
}

InputRig::InputRig(const InputPlan& plan)
    : card(machine.Plug(plan.model)),
      board(BoardName(plan.model.name, 0)),
      group(diadem.AddInputGroup(plan.mode, plan.channels)),
      settings(plan.settings) {
  diadem.AddDevice(board);
  diadem.Load();
}

// The breaches are read after the unload, so that those of the teardown itself count too.
InputRig::~InputRig() {
  card.Recover();
  diadem.EndInputs(group);
  diadem.CloseDevices();
  diadem.Unload();
  EXPECT_THAT(diadem.Breaches(), testing::IsEmpty());
  EXPECT_THAT(machine.TakeBreaches(), testing::IsEmpty());
}

InputRig& InputRig::SetUp() {
  diadem.OpenConfiguration();
  diadem.Configure(Subject::Board(board), settings);
  for (const char* type : {kAnalog, kBit, kByte, kWord, kCounter, kHsCounter}) {
    diadem.Configure(Subject::Inputs(board, type), settings);
  }
  diadem.InitBoards();
  diadem.InitDevices();
  card.TakeLog();
  diadem.InitInputs(group);
  return *this;
}

std::vector<Exchange> InputRig::Added() const {
  std::vector<Exchange> added = card.Log();
  std::erase_if(added, [](const Exchange& exchange) {
    return std::ranges::count(std::array{kAddToA, kAddToB, kAddPort, kAddToReadout},
                              exchange.command) == 0;
  });
  return added;
}

}  // namespace kx9::sim
