// The input and trigger pages: their channels, their checks, and what can be used when.

#include "tests/kx9series/config/dialog/dialog_test.h"

namespace kx9::sim {
namespace {

class InputPages : public DialogTest {
 protected:
  InputPages() { Install({kFenn}); }
};

TEST_F(InputPages, EitherListChangesTheChannelOfBothPages) {
  channels = {{"Kanal 10", 2}, {"Zeit", 3, 2}, {"Kanal 1", 0}, {"Erweiterung", 65}};
  Edit(Inputs(), [](Window& dialog) {
    EXPECT_THAT(dialog.Items("ComboBox12"), ElementsAre("Kanal 10", "Kanal 1", "Erweiterung"));
    dialog.Choose("cbADOversampling", 1);
    dialog.Click("cbOnlineLinearization");
    dialog.Choose("ComboBox12", "Kanal 1");
    EXPECT_EQ(dialog.Text("ListBox2"), "Kanal 1");
    dialog.Choose("cbADOversampling", 2);

    dialog.Reach("ListBox2");
    dialog.Choose("ListBox2", "Erweiterung");
    EXPECT_EQ(dialog.Text("ComboBox12"), "Erweiterung");
    EXPECT_EQ(dialog.Text("Edit43"), "8");
    dialog.Click("CheckBox26");
    dialog.Choose("ListBox2", "Kanal 10");
    EXPECT_EQ(dialog.Position("cbADOversampling"), 1);
  });
  EXPECT_EQ(Stored(Inputs(), "Oversmpl"), "2|0|1|0|");
  EXPECT_EQ(Stored(Inputs(), "Maskierung"), "1");
  EXPECT_FALSE(Contains(Stored(Inputs(), "Retrig", 64), "1"));
}

TEST_F(InputPages, AlleGivesEveryChannelTheValuesAndStaysWithTheShownOne) {
  Edit(Inputs(), [&](Window& dialog) {
    dialog.Choose("ComboBox12", "Weg");
    dialog.Choose("cbADOversampling", 2);
    dialog.Click("Button5");
    EXPECT_EQ(Stored(Inputs(), "Oversmpl"), "2|2|0|2|");
    dialog.Choose("cbADOversampling", 4);
  });
  EXPECT_EQ(Stored(Inputs(), "Oversmpl"), "4|2|0|2|");
}

TEST_F(InputPages, AnotherModeCannotStoreIntoTheLastInputs) {
  Edit(Inputs(), [](Window&) {});
  for (const Subject& subject : {Outputs(), Subject{3, Board(), ""}}) {
    Edit(subject, [](Window& dialog) { EXPECT_THAT(dialog.Items("ListBox2"), IsEmpty()); });
  }
}

TEST_F(InputPages, PulseRatiosAreCorrectedOnceWithAMessage) {
  Edit(Inputs(), [](Window& dialog) {
    dialog.Reach("Edit38");
    dialog.Click("RadioButton6");
    EXPECT_EQ(dialog.Text("Label84") + dialog.Text("Label88"), "max. FrequenzHz");
    EXPECT_EQ(dialog.Text("Label90") + dialog.Text("Label91"), "Pulspausenverhältnis%");
    dialog.Click("RadioButton5");
    EXPECT_EQ(dialog.Text("Label56") + dialog.Text("Label87"), "min. Pulspausenverhältnis%");
    dialog.Type("Edit38", "-1");
    dialog.Type("Edit39", "101");
    dialog.Click("Button5");
  });
  EXPECT_THAT(TakeBoxes(),
              ElementsAre("Achtung: Pulspausenverhältnis kleiner 0%, wird auf 0% gesetzt",
                          "Achtung: Pulspausenverhältnis größer 100%, wird auf 100% gesetzt"));
  EXPECT_EQ(Stored(Inputs(), "PPVMin"), "0|0|0|0|");
  EXPECT_EQ(Stored(Inputs(), "PPVMax"), "100|100|0|100|");
}

TEST_F(InputPages, AnIirBandFilterLeavesItsFourthCornerToTheDesign) {
  Edit(Inputs(), [](Window& dialog) {
    dialog.Reach("Edit17");
    dialog.Choose("ComboBox26", "Remez-Methode");
    dialog.Choose("ComboBox16", "IIR-Filter");
    EXPECT_EQ(dialog.Text("ComboBox26"), "Butterworth");
    EXPECT_FALSE(dialog.Enabled("ComboBox27"));
    dialog.Type("Edit17", "400");
    dialog.Choose("ComboBox15", "Bandpass");
    EXPECT_EQ(dialog.Text("Edit17"), "BERECHNET");
    EXPECT_FALSE(dialog.Enabled("Edit17"));
    dialog.Choose("ComboBox15", "Tiefpass");
    EXPECT_EQ(dialog.Text("Edit17"), "400");
    dialog.Choose("ComboBox15", "Bandsperre");
  });
  Edit(Inputs(), [](Window& dialog) {
    EXPECT_EQ(dialog.Text("Edit17"), "BERECHNET");
    dialog.Reach("Edit17");
    dialog.Type("Edit17", "500");
  });
  EXPECT_EQ(Stored(Inputs(), "Frq3"), "0|0|0|0|");
}

TEST_F(InputPages, AFirFilterKeepsItsFourthCornerThroughAChangeOfResponse) {
  ConfigureInputs("Analog_In", {"FltArt=0|2|", "Frq3=0|2500|"});
  Edit(Inputs(), [](Window& dialog) {
    dialog.Reach("ComboBox15");
    dialog.Choose("ComboBox15", "Bandsperre");
  });
  EXPECT_EQ(Stored(Inputs(), "Frq3"), "0|2500|0|0|");
}

TEST_F(InputPages, TheCurveFileCanBeChosen) {
  const std::string path = machine.hostFolder.Write("kurve.txt", "1\r\n");
  Edit(Inputs(), [&](Window& dialog) {
    dialog.Reach("Button4");
    Operate([&] { dialog.Click("Button4"); }, PickFile(path));
    Operate([&] { dialog.Click("Button4"); }, PickFile(std::nullopt));
    EXPECT_EQ(dialog.Text("Edit22"), path);
  });
}

TEST_F(InputPages, EachHandleTypeEnablesItsOwnGroups) {
  constexpr const char* kExpected[] = {
      "cbADOversampling Edit2 Edit1 ListBox2 Edit20 Edit22 Edit24 ComboBox27",
      "ComboBox27",
      "ComboBox27",
      "ComboBox27",
      "ComboBox27 ComboBox7 ComboBox10",
      "ComboBox27 ComboBox7 ComboBox10 Label15",
  };
  Edit(Inputs(), [&](Window& dialog) {
    for (const int type : {5, 4, 3, 0, 2, 1}) {
      dialog.Choose("InputHandle", type);
      EXPECT_EQ(
          Enabled(dialog, {"cbADOversampling", "Edit2", "Edit1", "ListBox2", "Edit20", "Edit22",
                           "Edit24", "ComboBox27", "ComboBox7", "ComboBox10", "Label15"}),
          kExpected[type]);
    }
  });
}

TEST_F(InputPages, EachCounterModeEnablesItsOwnFields) {
  constexpr const char* kExpected[] = {
      "Edit4", "ComboBox9", "", "", "Edit4", "CheckBox16 ComboBox31", "Edit4 Edit43 ComboBox34"};
  Edit(Inputs("Counter_In"), [&](Window& dialog) {
    for (int mode = 6; mode >= 0; --mode) {
      dialog.Choose("ComboBox7", mode);
      EXPECT_EQ(Enabled(dialog,
                        {"Edit4", "ComboBox9", "CheckBox16", "ComboBox31", "Edit43", "ComboBox34"}),
                kExpected[mode]);
    }
  });
}

TEST_F(InputPages, AnotherTypeLeavesNoSsiFieldEnabled) {
  ConfigureInputs("Counter_In", {"Zaehlart=0|6|"});
  const auto ssiFields = [](const Window& dialog) {
    return Enabled(dialog, {"Label97", "Edit43", "Label98", "ComboBox34"});
  };
  Edit(Inputs("Counter_In"), [&](Window& dialog) {
    for (const int type : {0, 1, 2, 3}) {
      EXPECT_EQ(ssiFields(dialog), "Label97 Edit43 Label98 ComboBox34");
      dialog.Choose("InputHandle", type);
      EXPECT_EQ(ssiFields(dialog), "") << type;
      dialog.Choose("InputHandle", 4);
    }
  });
}

TEST_F(InputPages, ATriggerIsEnabledByItsOwnBoxAndTheGeneralOne) {
  Edit(Inputs(), [&](Window& dialog) {
    const auto enabled = [&] {
      return Enabled(dialog, {"Edit25", "Edit26", "Edit14", "Edit27", "Edit28", "Edit15"});
    };
    dialog.Reach("CheckBox21");
    dialog.Click("CheckBox21");
    EXPECT_EQ(enabled(), "");
    dialog.Click("CheckBox27");
    EXPECT_EQ(enabled(), "Edit25 Edit14");
    dialog.Step("UpDown5", 3);
    EXPECT_EQ(dialog.Text("Edit14"), "3");
    dialog.Choose("ComboBox48", "D/A-Ausgabe");
    dialog.Choose("ComboBox40", "SetFensterTrigger");
    EXPECT_EQ(enabled(), "Edit25 Edit26");
    dialog.Click("CheckBox22");
    dialog.Choose("ComboBox47", "GradientenFenster");
    EXPECT_EQ(enabled(), "Edit25 Edit26 Edit27 Edit28 Edit15");
    dialog.Click("CheckBox27");
    EXPECT_EQ(enabled(), "Edit26 Edit28");
  });
}

}  // namespace
}  // namespace kx9::sim
