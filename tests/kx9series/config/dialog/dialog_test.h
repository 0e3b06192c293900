// The fixture of the tests in which a user operates the hardware dialog that DIAdem has opened.
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "common/text.h"
#include "sim/user/user.h"
#include "tests/support/diadem_test.h"

namespace kx9::sim {

using Texts = std::vector<std::string>;
using testing::ElementsAre;
using testing::IsEmpty;

// A message box fails the test, unless the test has taken it.
class DialogTest : public DiademTest {
 protected:
  ~DialogTest() override { EXPECT_THAT(TakeBoxes(), IsEmpty()); }

  Subject Inputs(std::string type = "Analog_In", size_t card = 0) {
    return Subject::Inputs(Board(card), std::move(type));
  }
  Subject Outputs(std::string type = "Analog_Function") {
    return Subject::Outputs(Board(), std::move(type));
  }

  // Answers the names that go back to DIAdem. The user presses OK unless the script has closed the
  // dialog.
  Subject Edit(const Subject& subject, const Script& script) {
    Subject answer;
    Operate([&] { answer = diadem.ShowDialog(subject, channels); },
            [&](Window& dialog) {
              script(dialog);
              if (dialog.IsOpen()) dialog.Click("OKButton");
            });
    return answer;
  }

  // What the configuration text has for a key; of a list, the first few items.
  std::string Stored(const Subject& subject, const std::string& key, int items = 4) {
    const std::string text = "\n" + diadem.Text(subject);
    const size_t line = text.find("\n" + key + "=");
    if (line == std::string::npos) return "no key " + key;
    std::string value;
    for (size_t at = line + key.size() + 2; text[at] != '\r' && items > 0; ++at) {
      value += text[at];
      items -= text[at] == '|';
    }
    return value;
  }

  Texts TakeBoxes() { return machine.messageBoxes.TakeTexts(); }

  // Those of the controls that can be used, with a blank between two.
  static std::string Enabled(const Window& dialog, std::initializer_list<const char*> controls) {
    std::string enabled;
    for (const char* control : controls) {
      if (dialog.Enabled(control)) enabled += Concat(enabled.empty() ? "" : " ", control);
    }
    return enabled;
  }

  // An input's settings go by its number, an output's by its place in the list.
  std::vector<DialogChannel> channels = {{"Druck", 1}, {"Weg", 0}, {"Kraft", 3}};
};

}  // namespace kx9::sim
