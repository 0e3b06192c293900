// The output page: its defaults and checks, what can be used when, and its DAT files.

#include "tests/kx9series/config/dialog/dialog_test.h"

namespace kx9::sim {
namespace {

class OutputPage : public DialogTest {
 protected:
  OutputPage() {
    CardModel card = kFenn;
    card.analogOutputs = 6;
    Install({card});
    diadem.Configure(Outputs(), {"PWMArr=0,00|"});  // From here on the separator is a comma.
  }

  std::string WriteDatFile() {
    std::string header;
    for (const char* keys : {"200,Zeit\n210,IMPLICIT\n220,500\n241,1.0E-3",
                             "200,Index\n210,IMPLICIT\n220,7\n241,0", "200,Weg\n220,480"}) {
      header += Concat("#BEGINCHANNELHEADER\n", keys, "\n#ENDCHANNELHEADER\n");
    }
    return machine.hostFolder.Write("fahrt.dat", header);
  }
};

TEST_F(OutputPage, AChannelGetsWorkingValuesWhenItIsFirstShown) {
  Edit(Outputs(), [](Window& dialog) {
    dialog.Type("edtOFG_SampleRate", "5000");
    dialog.Choose("ComboBox8", "Kraft");
  });
  EXPECT_EQ(Stored(Outputs(), "NumberOfValues"), "100|0|500|0|");
  EXPECT_EQ(Stored(Outputs(), "Multi"), "1|0|1|0|");
  EXPECT_EQ(Stored(Outputs(), "Ampl"), "3072|2048|3072|2048|");
}

TEST_F(OutputPage, AnAmplitudeIsLimitedUpwardsOnlyWithOneMessage) {
  Edit(Outputs(), [](Window& dialog) {
    dialog.Type("edtOFG_Amplitude", "-12.5");
    dialog.Choose("ComboBox8", 1);
    dialog.Type("edtOFG_Amplitude", "12.5");
  });
  EXPECT_THAT(TakeBoxes(), ElementsAre("Fehler aus Funktionsgenerator: Amplitude zu gross!"));
  Edit(Outputs(), [](Window& dialog) {
    EXPECT_EQ(dialog.Text("edtOFG_Amplitude"), "-12,50");
    dialog.Choose("ComboBox8", 1);
    EXPECT_EQ(dialog.Text("edtOFG_Amplitude"), "10,00");
  });
}

TEST_F(OutputPage, ListsTheRangeOfEachGroupOfDacs) {
  machine.CardAt(0).parameters.Set(24, 1 << 13);
  Edit(Outputs(), [](Window& dialog) {
    EXPECT_THAT(dialog.Items("Memo1"),
                ElementsAre("DAC-Einstellungen", "DAC 0..3: 0..10V", "DAC 4..7: ±10V"));
  });
}

TEST_F(OutputPage, EachHandleTypeEnablesItsOwnGroups) {
  constexpr const char* kExpected[] = {
      "",
      "",
      "",
      "",
      "ComboBox8 Edit5 RadioButton8",
      "ComboBox8 ComboBox19 Edit9",
      "ComboBox8",
      "ComboBox8 RadioGroup1 Edit42",
      "ComboBox8 RadioGroup1 Edit42",
  };
  Edit(Outputs(), [&](Window& dialog) {
    for (int type = 8; type >= 0; --type) {
      dialog.Choose("OutputHandle", type);
      EXPECT_EQ(Enabled(dialog, {"ComboBox8", "Edit5", "RadioButton8", "ComboBox19", "Edit9",
                                 "RadioGroup1", "Edit42", "btPWM100NS"}),
                kExpected[type]);
    }
  });
}

TEST_F(OutputPage, EachWaveformEnablesItsOwnFields) {
  constexpr const char* kPeriodic = "edtOFG_Multiplier edtOFG_Amplitude Edit10";
  constexpr const char* kExpected[] = {"edtOFG_Multiplier edtOFG_Amplitude Edit10 Edit9",
                                       kPeriodic,
                                       kPeriodic,
                                       kPeriodic,
                                       kPeriodic,
                                       "edtOFG_Amplitude",
                                       "DAFunktionsGeneratorFileDlgBtn"};
  Edit(Outputs(), [&](Window& dialog) {
    for (int waveform = 6; waveform >= 0; --waveform) {
      dialog.Choose("ComboBox19", waveform);
      EXPECT_EQ(Enabled(dialog, {"edtOFG_Multiplier", "edtOFG_Amplitude", "Edit10", "Edit9",
                                 "DAFunktionsGeneratorFileDlgBtn"}),
                kExpected[waveform]);
    }
  });
}

TEST_F(OutputPage, ThePwmFieldIsNamedAfterWhatStaysFixed) {
  Edit(Outputs("PWM_Out"), [](Window& dialog) {
    dialog.Click("RadioButton8");
    EXPECT_EQ(dialog.Text("Label29"), "PW-Verhältnis (%)");
    dialog.Choose("ComboBox8", 1);
    EXPECT_EQ(dialog.Text("Label29"), "Grundfrequenz");
  });
}

TEST_F(OutputPage, AChosenDatFileOffersItsChannels) {
  const std::string path = WriteDatFile();
  Edit(Outputs(), [&](Window& dialog) {
    dialog.Choose("ComboBox19", "Datei...");
    Operate([&] { dialog.Click("DAFunktionsGeneratorFileDlgBtn"); }, PickFile(path));
    EXPECT_THAT(dialog.Items("cbbDFS_DataChannelName"), ElementsAre("Zeit", "Index", "Weg"));
    EXPECT_EQ(dialog.Text("edtOFG_NumberOfValues"), "480");
    EXPECT_EQ(dialog.Text("edtDFS_DataChannelNumberOfValues"), "0");
    dialog.Choose("cbbDFS_DataChannelName", "Index");
    EXPECT_EQ(dialog.Text("edtDFS_DataChannelNumberOfValues"), "7");
    dialog.Choose("ComboBox8", 1);
  });
  EXPECT_EQ(Stored(Outputs(), "HDatNam", 1), path + "|");
  EXPECT_EQ(Stored(Outputs(), "Dat_Kanal"), "1|0|0|0|");
}

TEST_F(OutputPage, ACancelledFileChoiceListsTheNamedFileAfresh) {
  const auto cancelChoice = [](Window& dialog) {
    dialog.Choose("ComboBox19", "Datei...");
    Operate([&] { dialog.Click("DAFunktionsGeneratorFileDlgBtn"); }, PickFile(std::nullopt));
    return std::tuple(dialog.Items("cbbDFS_DataChannelName"), dialog.Text("ComboBox18"),
                      dialog.Text("edtOFG_NumberOfValues"),
                      dialog.Text("edtDFS_DataChannelNumberOfValues"));
  };
  Edit(Outputs(),
       [&](Window& dialog) { EXPECT_EQ(cancelChoice(dialog), std::tuple(Texts{}, "", "0", "0")); });
  EXPECT_EQ(Stored(Outputs(), "NumberOfValues", 1), "0|");

  diadem.Configure(Outputs(), {"Dat_Kanal=1|", "HDatNam=" + WriteDatFile() + "|"});
  Edit(Outputs(), [&](Window& dialog) {
    dialog.Choose("ComboBox18", "Weg");
    // The count beside the channel list stays that of the channel that was shown.
    EXPECT_EQ(cancelChoice(dialog), std::tuple(Texts{"Zeit", "Index", "Weg"}, "Zeit", "480", "7"));
    EXPECT_EQ(dialog.Text("cbbDFS_DataChannelName"), "Zeit");
  });
  EXPECT_EQ(Stored(Outputs(), "Dat_Kanal"), "0|0|0|0|");
  EXPECT_EQ(Stored(Outputs(), "NumberOfValues", 1), "480|");
}

TEST_F(OutputPage, AnImplicitChannelGivesTheTimeBase) {
  diadem.Configure(Outputs(), {"Frequenz=20", "Dat_Kanal=2|", "HDatNam=" + WriteDatFile() + "|"});
  Edit(Outputs(), [&](Window& dialog) {
    EXPECT_EQ(dialog.Text("cbbDFS_DataChannelName"), "Weg");
    dialog.Click("Button2");
    machine.messageBoxes.AnswerNext(IDNO);
    for (const char* reference : {"Index", "Weg"}) {
      dialog.Choose("ComboBox18", reference);
      dialog.Click("Button2");
    }
  });
  EXPECT_THAT(TakeBoxes(),
              ElementsAre("Einzustellende Frequenz? 1000,00 Hz", "Einzustellende Frequenz? 1,00 Hz",
                          testing::StartsWith("Dieser Kanal enthält explizite")));
  EXPECT_EQ(Stored(Outputs(), "Frequenz"), "1000");
  EXPECT_EQ(Stored(Outputs(), "NumberOfValues", 1), "500|");
}

}  // namespace
}  // namespace kx9::sim
