// The fixture of the tests in which DIAdem drives a card's outputs.
#pragma once

#include <string>
#include <vector>

#include "tests/support/card_log.h"
#include "tests/support/diadem_test.h"

namespace kx9::sim {

class OutputTest : public DiademTest {
 protected:
  void ConfigureOutputs(const std::string& type, const std::vector<std::string>& lines,
                        size_t card = 0) {
    diadem.Configure(Subject::Outputs(Board(card), type), lines);
  }

  // Starts a measurement with one output group.
  HostOutputGroup& Start(const std::vector<HostChannel>& channels,
                         Mode mode = Mode::kSingleValues) {
    HostOutputGroup& group = diadem.AddOutputGroup(mode, channels);
    diadem.Prepare();
    diadem.Start();
    return group;
  }

  // Gives the group's channels new values, and answers what card 0 is sent for them.
  std::vector<Exchange> Write(HostOutputGroup& group,
                              const std::vector<HostOutputGroup::Value>& values) {
    for (size_t channel = 0; channel < values.size(); ++channel) {
      group.Queue(channel, values[channel]);
    }
    machine.CardAt(0).TakeLog();
    if (group.CurrentMode() == Mode::kInterrupt) {
      diadem.Tick(group);
    } else {
      diadem.TransferOutputs(group);
    }
    return machine.CardAt(0).TakeLog();
  }

  // The errors of a whole measurement with these channels.
  std::vector<Report> ErrorsOf(const std::vector<HostChannel>& channels) {
    Start(channels);
    diadem.Finish();
    diadem.RemoveGroups();
    return TakeErrors();
  }
};

}  // namespace kx9::sim
