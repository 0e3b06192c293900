// Opens the dialogs over simulated cards, for a person to try. Settings last until the demo ends.

#include "sim/demo/block_dialogs.h"
#include "sim/demo/test_stand.h"
#include "ui/form/form.h"

int main() {
  using namespace kx9::ui;

  kx9::sim::Machine machine;
  machine.messageBoxes.LeaveToUser();
  // Declared after the machine that it is given, and so destroyed before it.
  kx9::sim::TestStand stand(machine);
  // One object serves all three buttons, so the records outlast each single dialog.
  kx9::sim::BlockDialogs blocks;

  const auto opener = [](const char* caption, Handler open) {
    // The handler is taken by value and moved into its button, which then owns it.
    return Button("", caption).Width(32).Grow().On(std::move(open));
  };
  // The handlers refer to the locals of main. That holds because the form is a temporary that ends
  // with this statement, before any of them does.
  Form({
           .caption = "KX9 dialogs",
           .content = Column({
               Group("", "DIAdem driver",
                     {opener("Analog inputs...", [&] { stand.EditAnalogInputs(); }),
                      opener("Counters...", [&] { stand.EditCounters(); }),
                      opener("Function generators...", [&] { stand.EditGenerators(); })}),
               Group("", "Simulation blocks",
                     {opener("Input block...", [&] { blocks.EditInputBlock(); }),
                      opener("Output block...", [&] { blocks.EditOutputBlock(); }),
                      opener("Card information...", [&] { blocks.ShowInputBlocksCard(); })}),
           }),
       })
      .ShowModal();
}
