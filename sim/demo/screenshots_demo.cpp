// Walks through the hardware dialog in both languages and through the blocks' dialogs, and saves a
// picture of all that they show.

#include <cstdio>
#include <exception>
#include <string>

#include "common/text.h"
#include "sim/demo/block_dialogs.h"
#include "sim/demo/test_stand.h"
#include "sim/user/user.h"

namespace kx9::sim {
namespace {

constexpr int kIncrementalCounter = 5;

// One walk in one language. The folder is put straight before each name, so it has to end with its
// separator: "out/" and language 0 give "out/board-de.bmp".
struct Tour {
  std::string folder;
  int language;

  void Save(const Window& window, const std::string& name) const {
    window.SaveScreenshot(Concat(folder, name, language == 0 ? "-de" : "-en", ".bmp"));
  }

  void SavePages(Window& window, const std::string& name,
                 const char* pages = "PageControl1") const {
    // The window itself tells how many pages it has, and each picture carries its page number,
    // from "input-0" on.
    for (int page = 0; page < std::ssize(window.Items(pages)); ++page) {
      window.Choose(pages, page);
      Save(window, Concat(name, '-', page));
    }
  }

  void VisitBoard(Window& dialog) const {
    dialog.Reach("BoardPage");
    // Chosen before the first picture, with the same number that picks the suffix of the file
    // names.
    dialog.Choose("ComboBox6", language);
    Save(dialog, "board");
    // The click brings up another window, so the steps for that window are handed over together
    // with it. They end by closing it.
    Operate([&] { dialog.Click("Button1"); },
            [&](Window& information) {
              SavePages(information, "card-information");
              information.Click("Button1");
            });
  }

  void VisitPreview(Window& dialog, const std::string& channel, const std::string& name) const {
    dialog.Reach("Button3");
    dialog.Choose("ComboBox12", channel);
    // The steps stand in the order in which the windows come up: first the box that asks for a
    // value, then the preview.
    Operate([&] { dialog.Click("Button3"); }, {AnswerInputBox("10000"), [&](Window& preview) {
                                                 Save(preview, name);
                                                 preview.CloseBySystemMenu();
                                               }});
  }

  void Run(TestStand& stand) const {
    Operate([&] { stand.EditAnalogInputs(); },
            [&](Window& dialog) {
              // Has to be the first visit, as it sets the language that the file names of all
              // later pictures claim.
              VisitBoard(dialog);
              dialog.Reach("TriggerPage");
              Save(dialog, "trigger");
              dialog.Reach("InputPage");
              SavePages(dialog, "input");
              // Channels are picked by their names here, so the test stand has to offer these two.
              VisitPreview(dialog, "Druck", "preview-fir");
              VisitPreview(dialog, "Drehmoment", "preview-iir");
              dialog.Click("OKButton");
            });
    Operate([&] { stand.EditCounters(); },
            [&](Window& dialog) {
              dialog.Choose("ComboBox7", kIncrementalCounter);
              Save(dialog, "counter");
              dialog.Click("OKButton");
            });
    Operate([&] { stand.EditGenerators(); },
            [&](Window& dialog) {
              Save(dialog, "output");
              dialog.Click("OKButton");
            });
  }

  void Run(BlockDialogs& blocks) const {
    Operate([&] { blocks.EditInputBlock(); },
            [&](Window& dialog) {
              // This dialog keeps its pages in another control than the default of SavePages.
              SavePages(dialog, "input-block", "PageControl2");
              dialog.Reach("TabSheet3");
              Save(dialog, "input-block-trigger");
              dialog.Click("Button2");
            });
    Operate([&] { blocks.EditOutputBlock(); },
            [&](Window& dialog) {
              Save(dialog, "output-block");
              dialog.Click("Button2");
            });
  }
};

}  // namespace
}  // namespace kx9::sim

int main(int count, char** arguments) {
  // Stands outside the try block so that its message boxes can still be read in the handler, when
  // the stand and the blocks are already gone.
  kx9::sim::Machine machine;
  try {
    kx9::sim::TestStand stand(machine);
    kx9::sim::BlockDialogs blocks;
    // Without an argument the pictures go to the current directory.
    const std::string folder = count > 1 ? arguments[1] : "";
    // Both walks share one stand, so the second starts from the settings that the first has left
    // and chooses its own language again.
    for (const int language : {0, 1}) kx9::sim::Tour{folder, language}.Run(stand);
    // The blocks' dialogs speak German only.
    kx9::sim::Tour{folder, 0}.Run(blocks);
  } catch (const std::exception& failure) {
    std::puts(failure.what());
    // The texts of the message boxes are printed too, as they may tell more than the exception
    // does.
    for (const std::string& message : machine.messageBoxes.Texts()) std::puts(message.c_str());
    return 1;
  }
}
