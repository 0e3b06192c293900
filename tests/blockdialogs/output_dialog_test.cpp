// The output block's dialog.
#include <array>

#include "tests/blockdialogs/dialog_test.h"

namespace kx9::sim {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Works the output block's dialog with scripts of clicks, choices and typed texts, then compares
// the settings record byte for byte with an expected copy. A test puts what it entered into that
// copy at raw offsets, so a value stored in the wrong place fails as surely as one not stored.
// GeneratorAt supplies the offset of a channel's 24-byte generator entry, 148 + 3 * 24 = 220 for
// channel 3. ExpectConfirmed comes last, because it completes the copy before comparing.
constexpr size_t GeneratorAt(int channel) { return 148 + channel * 24; }

class OutputDialogTest : public DialogTest {
 protected:
  // What OK always writes on a card with 16-bit converters.
  void ExpectConfirmed() {
    Put(expected, 0, 1);
    Put(expected, 916, 1);
    EXPECT_THAT(Differences(record, expected), IsEmpty());
  }

  OutputSignalDefinition record = DefaultOutputSignal();
  // Copied from record, so record has to be declared first. A test that presets further fields of
  // record must take the copy again.
  OutputSignalDefinition expected = record;
};

class OutputDialog : public OutputDialogTest {
 protected:
  Card& card = machine.Plug(kTervano);
};

TEST_F(OutputDialog, CancelLeavesTheRecordByteForByte) {
  Look(record, [](Window& dialog) {
    dialog.Choose("Signalart", 3);
    dialog.Type("Edit2", "1");
    ClickTwice(dialog, 2);
  });
  EXPECT_THAT(Differences(record, expected), IsEmpty());
}

TEST_F(OutputDialog, OkPutsEachGeneratorsSettingsAtTheirOffsets) {
  Confirm(record, [](Window& dialog) {
    dialog.Choose("Signalart", "Funktionsgenerator");
    dialog.Choose("ComboBox3", "externer Start");
    dialog.Choose("ComboBox11", "fallende Flanke");
    dialog.Click("RadioButton4");
    dialog.Type("Edit2", "2,5");
    dialog.Type("Edit3", "-1");
    dialog.Type("Edit4", "90");
    dialog.Type("Edit1", "50");
    // The first click shows channel 3 and the second switches it on, at offset 20 + 3 * 4. From
    // here the fields belong to generator 3, while the four numbers typed before stay with
    // generator 0.
    ClickTwice(dialog, 3);
    EXPECT_EQ(dialog.Text("Edit2"), Decimal("10.00"));
    dialog.Choose("ComboBox2", "Sägezahn");
    EXPECT_FALSE(dialog.Enabled("Edit4"));
    dialog.Type("Edit1", "1,5");
    dialog.Choose("ComboBox1", "kHz");
  });
  Put(expected, 8, 3);
  // The frequency is stored twice: as typed, 1.5 with unit 1 for kHz, and in hertz as 1500 in
  // generator 3's own entry, at 220 + 16.
  Put(expected, 12, 1.5f);
  Put(expected, 16, 1);
  Put(expected, 20 + 3 * 4, 1);
  Put(expected, GeneratorAt(0) + 4, std::to_array({2.5f, -1.0f, 90.0f, 50.0f}));
  Put(expected, GeneratorAt(3), 3);
  Put(expected, GeneratorAt(3) + 16, 1500.0f);
  Put(expected, 920, std::to_array({1, 1, 1}));
  ExpectConfirmed();
}

TEST_F(OutputDialog, AGeneratorShowsItsOwnFrequencyAndKeepsItsNumbers) {
  record.kind = OutputSignalKind::kGenerator;
  record.generators[0] = {.amplitude = 1.23456f, .frequency = 2500.7f};
  record.generators[1].frequency = 1000.0f;
  expected = record;
  Confirm(record, [](Window& dialog) {
    const auto frequency = [&] { return dialog.Text("Edit1") + dialog.Text("ComboBox1"); };
    // 2500.7 is shown rounded, but the record must keep 2500.7 and 1.23456, so texts that were not
    // edited may not be written back. Exactly 1000 still appears in Hz.
    EXPECT_EQ(frequency(), Decimal("2.50kHz"));
    dialog.Click(ButtonOf(1));
    EXPECT_EQ(frequency(), Decimal("1000.00Hz"));
    dialog.Click(ButtonOf(2));
    dialog.Choose("Signalart", 2);
    // For PWM the same field shows the block's common frequency; going back to kind 3 brings up
    // generator 2's own number.
    EXPECT_EQ(frequency(), Decimal("1000.0000Hz"));
    dialog.Choose("Signalart", 3);
    EXPECT_EQ(frequency(), Decimal("100.00Hz"));
  });
  ExpectConfirmed();
}

TEST_F(OutputDialog, PwmStoresTheBlocksFrequencyAndTheModulation) {
  Confirm(record, [](Window& dialog) {
    dialog.Choose("Signalart", 2);
    dialog.Type("Edit1", "20");
    dialog.Choose("ComboBox1", "kHz");
    dialog.Click(ButtonOf(0));
    dialog.Click("RadioButton6");
  });
  Put(expected, 8, 2);
  Put(expected, 12, 20.0f);
  Put(expected, 16, std::to_array({1, 1}));
  Put(expected, 2064, 1);
  ExpectConfirmed();
}

TEST_F(OutputDialog, TheLastDigitalLineHasNoModulationFlag) {
  Confirm(record, [](Window& dialog) {
    dialog.Choose("Signalart", 1);
    ClickTwice(dialog, 31);
  });
  Put(expected, 8, 1);
  Put(expected, 20 + 31 * 4, 1);
  ExpectConfirmed();
}

TEST_F(OutputDialog, TheKindDecidesTheChannelsAndTheControls) {
  using State = std::tuple<int, std::string, bool, bool, bool>;
  // One row for each position of "Signalart": the count of enabled channel buttons, the caption of
  // "Takt", and whether Edit1, RadioButton5 and Edit4 are enabled.
  const State kinds[] = {{8, "Frequenz", false, false, false},
                         {32, "Frequenz", false, false, false},
                         {1, "PWM Grundfrequenz", true, true, false},
                         {8, "Frequenz", true, false, true}};
  Look(record, [&](Window& dialog) {
    for (int kind = 0; kind < 4; ++kind) {
      dialog.Choose("Signalart", kind);
      EXPECT_EQ(State(EnabledButtons(dialog, 32), dialog.Text("Takt"), dialog.Enabled("Edit1"),
                      dialog.Enabled("RadioButton5"), dialog.Enabled("Edit4")),
                kinds[kind]);
    }
  });
}

TEST_F(OutputDialogTest, EachCardShowsItsConvertersInACleanLayout) {
  CardModel tervano = kTervano;
  tervano.digitalExtension = 2;
  CardModel eightOutputs = kTwelveBit;
  eightOutputs.analogOutputs = 8;
  machine.Plug(tervano);
  machine.Plug(eightOutputs).parameters.Set(24, 1 << 13);

  Confirm(record, [](Window& dialog) {
    const SIZE size = dialog.ClientSize();
    EXPECT_TRUE(dialog.Visible("Panel1") && !dialog.Visible("Label14"));
    EXPECT_TRUE(dialog.Checked("RadioButton2") && !dialog.Enabled("RadioButton1"));
    EXPECT_TRUE(dialog.Checked("CurrentModule") && !dialog.Checked("Dac16BitModule"));
    EXPECT_THAT(dialog.LayoutFaults(), IsEmpty());

    dialog.Choose("Messkarte", 1);
    dialog.Choose("Signalart", 2);
    EXPECT_FALSE(dialog.Visible("Panel1"));
    EXPECT_EQ(dialog.Text("Label14"), "0..10V");
    EXPECT_EQ(dialog.Text("Label6"), "±10V");
    EXPECT_TRUE(dialog.Enabled("Label10") && !dialog.Enabled("Label16"));
    EXPECT_THAT(dialog.LayoutFaults(), IsEmpty());
    EXPECT_EQ(dialog.ClientSize().cx, size.cx);
    EXPECT_EQ(dialog.ClientSize().cy, size.cy);
  });
  // Offset 4 takes the card's position and offset 8 the kind. ExpectConfirmed does not fit here,
  // since with the second card nothing is written at 916.
  Put(expected, 0, std::to_array({1, 1, 2}));
  EXPECT_THAT(Differences(record, expected), IsEmpty());
}

TEST_F(OutputDialog, ChangingToATervanoCardShowsTheStoredRange) {
  machine.Plug(kTervano);
  Confirm(record, [](Window& dialog) {
    // This click must not reach the record: changing the card brings back the stored range, so
    // just the card's position at offset 4 is added.
    dialog.Click("RadioButton4");
    dialog.Choose("Messkarte", 1);
  });
  Put(expected, 4, 1);
  ExpectConfirmed();
}

TEST_F(OutputDialog, ABlockKeepsItsConverterWhileItsCardIsLocked) {
  card.SetFlag(HostFlag::kLocked);
  record.daWidth = ConverterResolution::k16Bit;
  Confirm(record);
  ExpectConfirmed();
}

TEST_F(OutputDialog, ATextThatIsNoNumberKeepsTheDialogOpenWhereItIs) {
  Look(record, [&](Window& dialog) {
    dialog.Choose("Signalart", 3);
    // "1E99" is well formed but far beyond a float's range of about 3.4e38. OK, another channel
    // and another kind are each refused with one box, which leaves channel 0 and kind 3 in place
    // for the next text.
    for (const std::string text : {"abc", "1E99"}) {
      dialog.Type("Edit3", text);
      dialog.Click(kOk);
      dialog.Click(ButtonOf(1));
      dialog.Choose("Signalart", 0);
      EXPECT_EQ(TakeBoxes(), Texts(3, "'" + text + "' ist kein gültiger Gleitkommawert"));
      EXPECT_EQ(dialog.Text("ChannelLabel"), "0");
      EXPECT_EQ(dialog.Position("Signalart"), 3);
    }
  });
  EXPECT_THAT(Differences(record, expected), IsEmpty());
}

TEST_F(OutputDialogTest, OpensWithoutAnyCardAndWithARecordFullOfNonsense) {
  for (const int fill : {0x7F, 0xFF}) {
    std::memset(&record, fill, sizeof record);
    // Built before the dialog runs, because OK replaces the card number by 0. The fills give
    // 2139062143 and -1, one number too high and one negative.
    const std::string message = Concat("Default-Karte (", int{record.card}, ") nicht gefunden!");
    Confirm(record, [](Window& dialog) {
      EXPECT_EQ(EnabledButtons(dialog, 32), 0);
      dialog.Choose("Signalart", 3);
    });
    EXPECT_THAT(TakeBoxes(), ElementsAre(message));
    EXPECT_EQ(int{record.card}, 0);
  }
}

}  // namespace
}  // namespace kx9::sim
