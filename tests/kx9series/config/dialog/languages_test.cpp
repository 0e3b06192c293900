// The caption files, and the dialog's wording and layout in both languages.

#include "kx9series/config/dialog/captions/caption_file.h"
#include "tests/kx9series/config/dialog/dialog_test.h"

namespace kx9::sim {
namespace {

using driver::CaptionFile;
using testing::Each;
using testing::Not;
using testing::StartsWith;

constexpr int kGerman = 0;
constexpr int kEnglish = 1;

Texts AllTexts(const Window& window) {
  Texts texts;
  const auto keep = [](HWND control, LPARAM list) CALLBACK -> BOOL {
    char text[256] = {};
    GetWindowTextA(control, text, sizeof text);
    reinterpret_cast<Texts*>(list)->push_back(text);
    return TRUE;
  };
  EnumChildWindows(window.Handle(), keep, reinterpret_cast<LPARAM>(&texts));
  return texts;
}

class Languages : public DialogTest {
 protected:
  static void Speak(Window& dialog, int language) {
    dialog.Reach("ComboBox6");
    dialog.Choose("ComboBox6", language);
  }

  static void VisitCardInformation(Window& dialog, const Script& look) {
    dialog.Reach("Button1");
    Operate([&] { dialog.Click("Button1"); },
            [&](Window& information) {
              look(information);
              information.Click("Button1");
            });
  }

  static void ExpectCleanLayout(Window& dialog) {
    EXPECT_THAT(dialog.LayoutFaults(), IsEmpty());
    EXPECT_EQ(dialog.ClientSize().cx, 544);
    EXPECT_EQ(dialog.ClientSize().cy, 590);
    VisitCardInformation(dialog,
                         [](Window& window) { EXPECT_THAT(window.LayoutFaults(), IsEmpty()); });
  }
};

TEST_F(Languages, ASectionEndsOnlyAtTheNextNumber) {
  const CaptionFile file(machine.hostFolder.Write(
      "test.cpt", "39\r\nnur deutsch\r\n40\r\nEingabe\r\nInput\r\n41\r\n 7\r\nOutput\r\n50\r\n"));
  const struct {
    int section;
    int language;
    const char* text;
  } kCases[] = {{40, kGerman, "Eingabe"},
                {40, kEnglish, "Input"},
                {39, kEnglish, "?"},
                {40, 2, "?"},
                {40, -1, "?"},
                {42, kGerman, "?"},
                {7, kGerman, "?"},
                {50, kGerman, ""}};
  for (const auto& [section, language, text] : kCases) {
    EXPECT_EQ(file.LanguageTextGet(section, language, "?"), text) << section << ' ' << language;
  }
}

TEST_F(Languages, WithoutCaptionFilesTheDialogStaysGerman) {
  Install({kFenn});
  Edit(Inputs(), [](Window& dialog) {
    Texts german = AllTexts(dialog);
    std::ranges::replace(german, "Deutsch", "English");
    Speak(dialog, kEnglish);
    std::erase_if(german, [&](auto& text) { return std::ranges::count(AllTexts(dialog), text); });
    EXPECT_THAT(german, IsEmpty());
    EXPECT_THAT(dialog.LayoutFaults(), IsEmpty());
  });
}

// A control with the wrong section would change its words.
TEST_F(Languages, TheGermanLinesRewordOnlyControlsThatShareASection) {
  Install({kFenn});
  Texts changes;
  Edit(Inputs(), [&](Window& dialog) {
    const Texts designed = AllTexts(dialog);
    InstallCaptionFiles(machine.hostFolder);
    Speak(dialog, kEnglish);
    Speak(dialog, kGerman);
    const Texts fromFiles = AllTexts(dialog);
    ASSERT_EQ(fromFiles.size(), designed.size());
    for (size_t i = 0; i < designed.size(); ++i) {
      if (designed[i].empty() || fromFiles[i] == designed[i]) continue;
      changes.push_back(designed[i] + " > " + fromFiles[i]);
    }
  });
  EXPECT_THAT(changes, testing::UnorderedElementsAre(
                           "keine Testfrequenz > Aus", "Basisfrequenz > Grundfrequenz",
                           "spezifische Einstellungen für den Kanal > Einstellungen für den Kanal",
                           "Einstellungen für Kanal > Einstellungen für den Kanal"));
}

TEST_F(Languages, ABoardKeepsItsLanguageForCaptionsAndMessages) {
  InstallCaptionFiles(machine.hostFolder);
  Install({kOldFirmware, kFenn});
  ConfigureInputs("Analog_In", {"OPoF=0|1|"});
  Edit(Inputs(), [](Window& dialog) {
    Speak(dialog, kEnglish);
    EXPECT_THAT(dialog.Items("PageControl1"),
                ElementsAre("General", "Filter", "Gain", "PID controller", "Curve scaling", "PWM"));
    EXPECT_EQ(dialog.Text("Label56"), "Min. frequency");
    EXPECT_EQ(dialog.Items("ComboBox7")[6], "SSI interface");
    VisitCardInformation(dialog,
                         [](Window& window) { EXPECT_EQ(window.Text("Label1"), "Board name"); });
  });
  Edit(Outputs(), [](Window& dialog) {
    EXPECT_THAT(dialog.Items("TabNotebook"),
                ElementsAre("General", "Outputs", "Inputs", "Trigger"));
    EXPECT_EQ(dialog.Items("Memo1")[0], "DAC settings");
    dialog.Type("edtOFG_Amplitude", "11");
  });
  EXPECT_THAT(TakeBoxes(), ElementsAre(StartsWith("Function generator error")));
  Edit(Inputs("Analog_In", 1), [](Window& dialog) {
    EXPECT_EQ(dialog.Text("Label56"), "min. Pulspausenverhältnis");
    EXPECT_EQ(dialog.Text("ComboBox7"), "Impulszähler");
  });
}

// Sections that the shipped files leave empty get a line that gives them away.
TEST_F(Languages, TheShippedFilesHaveEverySectionInBothLanguages) {
  InstallCaptionFiles(machine.hostFolder);
  for (const char* name : {driver::kPciCaptionFile, driver::kUsbCaptionFile}) {
    const CaptionFile file(machine.hostFolder.Path(name));
    std::string marked;
    for (int section = 0; section < 400; ++section) {
      const std::string german = file.LanguageTextGet(section, kGerman, "");
      EXPECT_EQ(german.empty(), file.LanguageTextGet(section, kEnglish, "").empty()) << section;
      marked += Concat(section, '\n', german.empty() ? Concat("MISSING ", section) : german, '\n');
    }
    machine.hostFolder.Write(name, marked);
  }
  Install({kFenn});
  const Script expectComplete = [](Window& window) {
    EXPECT_THAT(AllTexts(window), Each(Not(StartsWith("MISSING"))));
  };
  Edit(Inputs(), [&](Window& dialog) {
    expectComplete(dialog);
    VisitCardInformation(dialog, expectComplete);
  });
}

TEST_F(Languages, NoControlOverlapsLeavesItsParentOrCutsItsText) {
  InstallCaptionFiles(machine.hostFolder);
  Install({kTervano, kOldFirmware});
  channels.push_back({"Öltemperatur Nr 2", 5});
  for (const size_t card : {0, 1}) {
    diadem.Configure(Inputs("Analog_In", card),
                     {Concat("OPoF=0|", card, '|'), Concat("FltMds=0|", card, '|')});
  }
  diadem.Configure(Outputs(), {"PWMOrFM=1|"});
  for (const Subject& subject : {Inputs(), Inputs("Analog_In", 1), Outputs()}) {
    Edit(subject, [](Window& dialog) {
      for (const int language : {kEnglish, kGerman}) {
        Speak(dialog, language);
        ExpectCleanLayout(dialog);
      }
    });
  }
}

}  // namespace
}  // namespace kx9::sim
