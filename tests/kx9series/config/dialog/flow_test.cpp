// The dialog as a whole: its three modes, the ways to close it, and what it opens.

#include "sim/windows/import_patch.h"
#include "sim/windows/paths.h"
#include "tests/kx9series/config/dialog/dialog_test.h"

namespace kx9::sim {
namespace {

using testing::SizeIs;

Texts requests;

HINSTANCE WINAPI OnShellExecute(HWND, const char*, const char* file, const char*, const char*,
                                int) {
  requests.push_back(file);
  return nullptr;
}

BOOL WINAPI OnWinHelp(HWND, const char* file, UINT, ULONG_PTR topic) {
  requests.push_back(Concat(file, ' ', topic));
  return TRUE;
}

bool CanChoosePage(Window& dialog, int position) {
  dialog.Choose("TabNotebook", position);
  return dialog.Position("TabNotebook") == position;
}

using Flow = DialogTest;

TEST_F(Flow, EachModePutsItsPageSecondAndBarsTheOthers) {
  Install({kFenn});
  Edit(Outputs(), [](Window& dialog) {
    EXPECT_THAT(dialog.Items("TabNotebook"),
                ElementsAre("Allgemein", "Ausgabe", "Eingabe", "Trigger"));
    EXPECT_TRUE(dialog.OnScreen("OutputHandle"));
    EXPECT_FALSE(CanChoosePage(dialog, 2));
    EXPECT_FALSE(CanChoosePage(dialog, 3));
    EXPECT_TRUE(CanChoosePage(dialog, 0));
    EXPECT_TRUE(CanChoosePage(dialog, 3));
  });
  const Subject process = Edit({3, "irgendeine", "Prozess"}, [](Window& dialog) {
    EXPECT_THAT(dialog.Items("TabNotebook"),
                ElementsAre("Allgemein", "Trigger", "Ausgabe", "Eingabe"));
  });
  EXPECT_EQ(process, (Subject{3, "irgendeine", ""}));
  Edit(Inputs(), [](Window& dialog) {
    EXPECT_EQ(dialog.Caption(), "Hardware-Settings");
    EXPECT_THAT(dialog.Items("TabNotebook"),
                ElementsAre("Allgemein", "Eingabe", "Ausgabe", "Trigger"));
    EXPECT_TRUE(dialog.OnScreen("cbADOversampling"));
    EXPECT_FALSE(CanChoosePage(dialog, 2));
    EXPECT_TRUE(CanChoosePage(dialog, 3));
  });

  const Subject board = Subject::Board(Board());
  Operate([&] { EXPECT_EQ(diadem.ShowDialog(board, channels), board); }, std::vector<Script>{});
}

TEST_F(Flow, ArrowKeysStayBeforeARefusedTabAsAClickDoes) {
  Install({kFenn});
  Edit(Inputs(), [](Window& dialog) {
    const std::pair<int, int> presses[] = {{VK_RIGHT, 1}, {VK_LEFT, 0}, {VK_RIGHT, 1}};
    dialog.Focus("TabNotebook");
    for (const auto& [key, expected] : presses) {
      dialog.Press(key);
      EXPECT_EQ(dialog.Position("TabNotebook"), expected) << key;
    }
    EXPECT_TRUE(dialog.OnScreen("InputHandle"));
    dialog.Choose("TabNotebook", 3);
    dialog.Focus("TabNotebook");
    dialog.Press(VK_LEFT);
    EXPECT_EQ(dialog.Position("TabNotebook"), 3);
    EXPECT_TRUE(dialog.OnScreen("ListBox2"));
  });
}

TEST_F(Flow, EnterHandsTheChosenNamesBack) {
  Install({kFenn, kTervano});
  const Subject answer = Edit(Subject::Inputs("unbekannt", "analog_in"), [](Window& dialog) {
    dialog.Choose("InputHandle", "Counter_In");
    dialog.Type("Edit4", "12");
    dialog.Reach("BoardHandle");
    dialog.Choose("BoardHandle", 1);
    dialog.Press(VK_RETURN);
    EXPECT_FALSE(dialog.IsOpen());
  });
  EXPECT_EQ(answer, Subject::Inputs("TERVANO/PCI_1", "Counter_In"));
  EXPECT_EQ(Stored(answer, "Counter"), "0|12|0|0|");
}

TEST_F(Flow, DiscardingKeepsOnlyWhatAChangeOfChannelHasStored) {
  Install({kFenn});
  const auto discard = [&](const Subject& subject, const char* edit, const char* channelList,
                           const char* typeList) {
    return Edit(subject, [&](Window& dialog) {
      dialog.Type(edit, "11");
      dialog.Choose(channelList, "Weg");
      dialog.Type(edit, "22");
      dialog.Choose(typeList, 4);
      dialog.Reach("ComboBox30");
      dialog.Choose("ComboBox30", 1);
      machine.messageBoxes.AnswerNext(IDNO);
      dialog.Press(VK_ESCAPE);
      EXPECT_TRUE(dialog.IsOpen());
      dialog.Click("Abbrechen");
    });
  };
  const Subject counters = Inputs("HS_Counter_In");
  EXPECT_EQ(discard(counters, "Edit4", "ComboBox12", "InputHandle"), counters);
  EXPECT_EQ(Stored(counters, "Counter"), "0|11|0|0|");
  EXPECT_EQ(discard(Outputs(), "edtOFG_Multiplier", "ComboBox8", "OutputHandle"), Outputs());
  EXPECT_EQ(Stored(Outputs(), "Multi"), "11|1|0|0|");
  EXPECT_EQ(Stored(Subject::Board(Board()), "SMS"), "0");
  EXPECT_EQ(TakeBoxes(), Texts(4, "Wollen Sie alle Änderungen verwerfen?"));
}

// The online linearisation belongs to the handle type, and only an accepted dialog stores it.
TEST_F(Flow, TheOnlineLinearisationWaitsForTheDialogToBeAccepted) {
  Install({kFenn});
  const Script storesThePages[] = {
      [](Window& dialog) { dialog.Choose("ComboBox12", "Weg"); },
      [](Window& dialog) {
        dialog.Reach("ListBox2");
        dialog.Choose("ListBox2", "Kraft");
      },
      [](Window& dialog) { dialog.Click("Button5"); },
  };
  for (const auto& storePages : storesThePages) {
    for (const bool discard : {true, false}) {
      SCOPED_TRACE(&storePages - storesThePages);
      ConfigureInputs("Analog_In", {"Maskierung=1", "datname=C:\\alt.txt"});
      Edit(Inputs(), [&](Window& dialog) {
        dialog.Click("cbOnlineLinearization");
        dialog.Type("Edit1", "C:\\neu.txt");
        storePages(dialog);
        EXPECT_FALSE(dialog.Checked("cbOnlineLinearization"));
        EXPECT_EQ(dialog.Text("Edit1"), "C:\\neu.txt");
        if (discard) dialog.Click("Abbrechen");
      });
      EXPECT_EQ(Stored(Inputs(), "Maskierung") + " " + Stored(Inputs(), "datname"),
                discard ? "1 C:\\alt.txt" : "0 C:\\neu.txt");
    }
  }
  EXPECT_EQ(TakeBoxes(), Texts(3, "Wollen Sie alle Änderungen verwerfen?"));

  ConfigureInputs("Counter_In", {"datname=C:\\zaehler.txt"});
  Edit(Inputs(), [](Window& dialog) {
    dialog.Choose("InputHandle", "Counter_In");
    EXPECT_EQ(dialog.Text("Edit1"), "C:\\zaehler.txt");
    dialog.Choose("InputHandle", "Analog_In");
    EXPECT_EQ(dialog.Text("Edit1"), "C:\\neu.txt");
  });
}

TEST_F(Flow, TheSystemMenuStoresTheBoardAndTheTypeButNoInputChannel) {
  Install({kFenn});
  Edit(Inputs(), [](Window& dialog) {
    dialog.Click("cbOnlineLinearization");
    dialog.Choose("cbADOversampling", 2);
    dialog.Reach("ComboBox30");
    dialog.Choose("ComboBox30", 1);
    dialog.CloseBySystemMenu();
  });
  EXPECT_EQ(Stored(Subject::Board(Board()), "SMS"), "1");
  EXPECT_EQ(Stored(Inputs(), "Maskierung"), "1");
  EXPECT_EQ(Stored(Inputs(), "Oversmpl"), "0|0|0|0|");
}

TEST_F(Flow, OkWithoutAnEditChangesNothing) {
  Install({kOldFirmware});
  ConfigureBoard({"TrigVerz=9", "InputRange=-1", "Sprache=7"});
  ConfigureInputs("Analog_In", {"PIDSoll=0|40452|", "PIDP=0|1,234567|", "StaVal1=0|4001|",
                                "Oversmpl=0|77|", "PGA=0|2147483647|", "FltMds=0|1|", "Entwrf=0|3|",
                                "StoTyp=0|-4|", "Zaehlart=0|7|"});
  diadem.Configure(Outputs(),
                   {"Frequenz=10", "NumberOfValues=5|", "Multi=2|", "Ampl=2049|", "Offs=2051|",
                    "Funktion=12|", "OnlTyp=10|", "Dat_Kanal=2|", "HDatNam=Z:\\fehlt.dat|"});
  const auto texts = [&] {
    return diadem.Text(Subject::Board(Board())) + diadem.Text(Inputs()) + diadem.Text(Outputs());
  };
  const std::string before = texts();
  Edit(Inputs(), [](Window& dialog) { EXPECT_EQ(dialog.Text("Edit33"), "2,300000"); });
  Edit(Outputs(), [](Window&) {});
  EXPECT_EQ(texts(), before);
}

TEST_F(Flow, WorksWithoutACardAndWithoutChannels) {
  diadem.Load();
  diadem.OpenConfiguration();
  channels = {};
  const Subject answer = Edit(Subject::Outputs("", "PWM_Out"), [](Window& dialog) {
    EXPECT_THAT(dialog.Items("Memo1"), ElementsAre("DAC-Einstellungen", "Keine DACs gefunden"));
    dialog.Reach("Button1");
    Operate([&] { dialog.Click("Button1"); },
            [](Window& information) {
              EXPECT_EQ(information.Text("Label24"), "0.0.0.0");
              EXPECT_EQ(information.Text("Label26"), "Nicht verfügbar");
              information.Click("Button1");
            });
  });
  EXPECT_EQ(answer, Subject::Outputs("Uninstalled KX9P", "PWM_Out"));
  Edit(Subject::Inputs(answer.board, ""), [](Window& dialog) { dialog.Click("Button5"); });
}

TEST_F(Flow, CardInformationIsThatOfTheSelectedBoard) {
  machine.registry.SetInteger("EnableDMA", 1);
  machine.hostFolder.Copy(ShippedPath("AddInfo\\KX9SERIES.DLL"), "AddInfo\\KX9SERIES.DLL");
  CardModel card = kTervano;
  card.analogExtension = 7;
  card.digitalExtension = 0x020304;
  Install({kFenn, card});
  machine.CardAt(1).parameters.Set(11, 0x91'0203);
  Edit(Inputs("Analog_In", 1), [](Window& dialog) {
    dialog.Reach("Button1");
    Operate([&] { dialog.Click("Button1"); },
            [](Window& information) {
              EXPECT_EQ(information.Text("Edit1"), "TERVANO/PCI");
              EXPECT_THAT(information.Text("Label24"), testing::StartsWith("2."));
              EXPECT_EQ(information.Text("Label26"), "KX9 Kernel 2.63 (simuliert)");
              EXPECT_EQ(information.Text("Label30"), "910203");
              EXPECT_THAT(information.Text("Label35"), testing::EndsWith("DMA supported"));
              EXPECT_THAT(information.Items("Memo2"), SizeIs(9));
              EXPECT_EQ(information.Text("Label22"), "1");
              EXPECT_EQ(information.Text("Label27"), "Anzahl: 3");
              information.Click("Button1");
            });
  });
}

TEST_F(Flow, HelpComesFromTheHostsFolder) {
  const ImportPatch shell("shell32.dll", "ShellExecuteA", OnShellExecute);
  const ImportPatch winHelp("user32.dll", "WinHelpA", OnWinHelp);
  Install({kFenn});
  Edit(Inputs(), [](Window& dialog) {
    dialog.Click("Hilfe");
    for (const char* control : {"InputHandle", "Edit20", "ComboBox4"}) {
      dialog.Reach(control);
      dialog.Focus(control);
      dialog.Press(VK_F1);
    }
  });
  const std::string file = machine.hostFolder.Path("KX9PCI.HLP");
  EXPECT_THAT(requests, ElementsAre(file, file + " 19", file + " 20", file + " 16"));
}

TEST_F(Flow, UnloadingTheDriverTakesTheDialogAway) {
  Install({kFenn});
  Edit(Inputs(), [](Window& dialog) { dialog.Click("InitDAC"); });
  Edit(Inputs(), [](Window& dialog) { EXPECT_FALSE(dialog.Checked("InitDAC")); });
  diadem.CallBack(0x11, 0, nullptr);
  Operate([&] { diadem.ShowDialog(Inputs(), channels); }, std::vector<Script>{});
  diadem.CallBack(0x10, 0, nullptr);
  Edit(Inputs(), [](Window& dialog) { EXPECT_TRUE(dialog.Checked("InitDAC")); });
}

}  // namespace
}  // namespace kx9::sim
