// What the dialog offers for each card, and what a change of board does.

#include "tests/kx9series/config/dialog/dialog_test.h"

namespace kx9::sim {
namespace {

CardModel WithAmplifier(int32_t firmware, int32_t analogExtension) {
  CardModel card = kTervano;
  card.firmware = firmware;
  card.analogExtension = analogExtension;
  return card;
}

class BoardPage : public DialogTest {
 protected:
  // Three boards whose inputs can be told apart by their curve files.
  void InstallThree() {
    Install({kFenn, kTervano, kNewerBoard});
    for (size_t card = 0; card < 3; ++card) {
      diadem.Configure(Inputs("HS_Counter_In", card), {Concat("datname=", "ABC"[card])});
    }
  }

  // The letter at each place is the curve file now stored for the card with that index. After
  // InstallThree the answer is "ABC"; "BAC" would mean that cards 0 and 1 have exchanged their
  // settings.
  std::string CurveFiles() {
    std::string files;
    for (size_t card = 0; card < 3; ++card) {
      files += Stored(Inputs("HS_Counter_In", card), "datname");
    }
    return files;
  }

  static void ChooseBoards(Window& dialog, std::initializer_list<int> boards) {
    dialog.Reach("BoardHandle");
    for (const int board : boards) dialog.Choose("BoardHandle", board);
  }
};

// Firmware 0x2090F and 0x20910 stand on either side of the change from gains to voltage ranges.
// With the older one, analogExtension decides which gains are listed; with the newer one, the
// separate control for the input range is disabled.
TEST_F(BoardPage, OlderFirmwareOffersGainsAndNewerRanges) {
  Install({WithAmplifier(0x2090F, 3), WithAmplifier(0x2090F, 7), WithAmplifier(0x2090F, 1),
           WithAmplifier(0x20910, 3)});
  Edit(Inputs(), [](Window& dialog) {
    EXPECT_THAT(dialog.Items("cbADInputRange"),
                ElementsAre("1x Gain", "2x Gain", "4x Gain", "8x Gain"));
    EXPECT_EQ(dialog.Items("PageControl1")[2], "Verstärkung");
    EXPECT_TRUE(dialog.Enabled("cbInputRange"));
    ChooseBoards(dialog, {1});
    EXPECT_THAT(dialog.Items("cbADInputRange"),
                ElementsAre("1x Gain", "10x Gain", "100x Gain", "1000x Gain"));
    ChooseBoards(dialog, {2});
    EXPECT_THAT(dialog.Items("cbADInputRange"), ElementsAre("1x Gain"));
    ChooseBoards(dialog, {3});
    EXPECT_EQ(dialog.Text("cbADInputRange"), "± 10 V");
    EXPECT_EQ(dialog.Text("Label47"), "Eingangsspannungsbereich");
    EXPECT_FALSE(dialog.Enabled("cbInputRange"));
  });

  // The first channel of the dialog is input 1, so its values are the second items. Position 3 is
  // stored as gain number 3 on the older card, with Bip unchanged. On the newer card the same
  // position is split into PGA 1 and Bip 0, and has to be put together again when the dialog
  // reopens.
  for (const auto& [card, pga, bip] : {std::tuple{0, "0|3|", "1|1|"}, {3, "0|1|", "1|0|"}}) {
    const Subject inputs = Inputs("Analog_In", card);
    Edit(inputs, [](Window& dialog) {
      dialog.Reach("cbADInputRange");
      dialog.Choose("cbADInputRange", 3);
    });
    EXPECT_EQ(Stored(inputs, "PGA", 2), pga);
    EXPECT_EQ(Stored(inputs, "Bip", 2), bip);
    Edit(inputs, [](Window& dialog) { EXPECT_EQ(dialog.Position("cbADInputRange"), 3); });
  }
}

TEST_F(BoardPage, ShowsTheSelectedCardsWidthsAndKernel) {
  CardModel either = kOldFirmware;
  either.inputWidth = ConverterWidth::kEither;
  machine.Plug(either).kernelVersion = "Kernel A";
  machine.Plug(kTervano).kernelVersion = "Kernel B";
  Install({});
  ConfigureBoard({"ADConv=1", "InputRange=2"}, 0);
  ConfigureBoard({"ADConv=1"}, 1);
  Edit(Inputs(), [](Window& dialog) {
    EXPECT_THAT(dialog.Items("BoardHandle"), ElementsAre("fennPCI_0", "TERVANO/PCI_1"));
    EXPECT_THAT(dialog.Items("ComboBox21"), ElementsAre("12", "16"));
    EXPECT_EQ(dialog.Text("cbInputRange"), "± 5 Volt");
    EXPECT_THAT(dialog.Items("StatusBar1"), ElementsAre("", "V 2.0", "Kernel A"));
    ChooseBoards(dialog, {1});
    EXPECT_THAT(dialog.Items("ComboBox21"), ElementsAre("16"));
    EXPECT_EQ(dialog.Items("StatusBar1")[2], "Kernel B");
  });
  EXPECT_EQ(Stored(Subject::Board(Board(0)), "ADConv"), "1");
  // The stored number is a position in the list of widths. This card offers one width, so the
  // configured 1 has no entry and becomes 0.
  EXPECT_EQ(Stored(Subject::Board(Board(1)), "ADConv"), "0");
}

// The board at opening and the last one chosen exchange their input settings; boards in between
// are not involved. From board 0 by way of 1 to 2, "ABC" becomes "CBA", where an exchange at each
// step would give "BCA". Coming back to the first board changes nothing, and a dialog opened for
// an output exchanges the input settings too.
TEST_F(BoardPage, InputSettingsFollowToTheLastChosenBoard) {
  InstallThree();
  Edit(Inputs(), [](Window& dialog) { ChooseBoards(dialog, {1, 2}); });
  EXPECT_EQ(CurveFiles(), "CBA");
  Edit(Inputs("Analog_In", 1), [](Window& dialog) { ChooseBoards(dialog, {2, 0, 1}); });
  EXPECT_EQ(CurveFiles(), "CBA");
  Edit(Outputs(), [](Window& dialog) { ChooseBoards(dialog, {1}); });
  EXPECT_EQ(CurveFiles(), "BCA");
}

TEST_F(BoardPage, InputSettingsStayWithTheBoardThatDiademKeeps) {
  InstallThree();
  Edit(Inputs(), [](Window& dialog) {
    ChooseBoards(dialog, {1});
    dialog.Click("Abbrechen");
  });
  // Takes whatever boxes the cancelled dialog has left, since the fixture's destructor fails the
  // test on any that remain.
  TakeBoxes();
  EXPECT_EQ(CurveFiles(), "ABC");
  Edit({3, Board(), ""}, [](Window& dialog) { ChooseBoards(dialog, {2}); });
  EXPECT_EQ(CurveFiles(), "ABC");
}

TEST_F(BoardPage, TheRegistryCanBindInputSettingsToTheirBoards) {
  InstallThree();
  machine.registry.SetInteger("BindDataToBoard", 1, "Software\\Zintherau\\KX9PCI\\DIAdem");
  Edit(Inputs(), [](Window& dialog) { ChooseBoards(dialog, {1}); });
  // Without the registry value, moving from board 0 to board 1 would give "BAC".
  EXPECT_EQ(CurveFiles(), "ABC");
}

}  // namespace
}  // namespace kx9::sim
