// The input block's dialog.
#include <array>
#include <variant>

#include "sim/windows/import_patch.h"
#include "tests/blockdialogs/dialog_test.h"

namespace kx9::sim {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Works the input block's dialog as a user would and compares the record byte by byte with an
// expected copy. Most tests change controls in a script, leave with OK or Cancel, and look for
// 32-bit words that differ. The expected copy is written by offset, since the record is a file
// format, which also catches a value that lands in a neighbouring field. Other tests watch how
// card, signal kind and check boxes decide which controls can be used, and which message boxes
// appear when a text or a stored value is not acceptable.
constexpr COLORREF kRed = 255;

// What the user does to one control, and what that puts into the record.
struct Change {
  const char* control;
  size_t offset;
  // The alternative also fixes the width: 20 puts four bytes into the record, 20.0 puts eight.
  std::variant<int32_t, double> stored;
  const char* typed = nullptr;  // Without a text, a list is set to `stored` and a box is checked.
};

// Plugs no card, so that a test can choose its own; the derived fixture below adds one.
class InputDialogTest : public DialogTest {
 protected:
  // Confirms the changes, and expects them in the record and nothing else but `expected`.
  void ExpectStored(const Script& prepare, const std::vector<Change>& changes) {
    Confirm(record, [&](Window& dialog) {
      prepare(dialog);
      for (const Change& change : changes) Make(change, dialog);
    });
    // Applied in the order of the table, so where an offset occurs more than once the last value
    // stands, as it does in the dialog.
    for (const Change& change : changes) {
      std::visit([&](auto value) { Put(expected, change.offset, value); }, change.stored);
    }
    // OK marks the record as confirmed.
    Put(expected, 0, 1);
    // The converter width. The fennPCI/HS card allows only the second choice, so OK stores 1 even
    // if nobody touched it.
    Put(expected, 7200, 1);
    EXPECT_THAT(Differences(record, expected), IsEmpty());
    EXPECT_THAT(TakeBoxes(), IsEmpty());
  }

  static void Make(const Change& change, Window& dialog) {
    const std::string_view control = change.control;
    // The control may be on another page, which has to be in front before it can be operated.
    dialog.Reach(change.control);
    if (change.typed != nullptr) return dialog.Type(change.control, change.typed);
    if (control.starts_with("CheckBox") || control.starts_with("RadioButton")) {
      return dialog.SetChecked(change.control);
    }
    // Lists and radio groups are set by index. A double without a text would throw here, so such a
    // change needs `typed`.
    dialog.Choose(change.control, std::get<int32_t>(change.stored));
  }

  InputSignalDefinition record = DefaultInputSignal();
  // Copied from the record, so it has to be declared after it. A test that changes the record
  // beforehand must bring this copy up to date.
  InputSignalDefinition expected = record;
};

class InputDialog : public InputDialogTest {
 protected:
  // Plugged while the fixture is built, so the card is there before any dialog opens.
  Card& card = machine.Plug(kFenn);
};

TEST_F(InputDialog, EveryWayOutButOkLeavesTheRecordByteForByte) {
  // Starting from 1 shows that leaving without OK does not reset the mark either.
  record.confirmed = expected.confirmed = 1;
  const Script ways[] = {[](Window& dialog) { dialog.Click(kCancel); },
                         [](Window& dialog) { dialog.Press(VK_ESCAPE); },
                         [](Window& dialog) { dialog.CloseBySystemMenu(); }};
  for (const Script& leave : ways) {
    Edit(record, [&](Window& dialog) {
      EXPECT_EQ(dialog.Caption(), "Signaldefinition");
      // Real changes, a setting and a selected channel, so that a way out that stored them would
      // be noticed.
      dialog.Choose("Oversampling", 2);
      ClickTwice(dialog, 3);
      leave(dialog);
    });
    EXPECT_THAT(Differences(record, expected), IsEmpty());
  }
}

TEST_F(InputDialog, OkPutsEachSettingOfAChannelAtItsOffset) {
  // Per-channel tables are addressed as start plus channel times entry size; for channel 5 this is
  // 8772 + 360 = 9132.
  constexpr size_t kFilter = 8772 + 5 * 72;
  constexpr size_t kFft = 13380 + 5 * 16;
  constexpr size_t kPwm = 14856 + 5 * 40;
  // The text is kept with its length in front: "abc" becomes the bytes 03 61 62 63, which read as
  // a little-endian word are 0x63626103.
  constexpr size_t kCurve = 17416 + 5 * 264;
  constexpr size_t kPid = 34312 + 5 * 68;
  // The second click in the preparation selects channel 5, whose word is at 12 + 20 = 32.
  Put(expected, 12 + 5 * 4, 1);
  // The Kaiser window is chosen by its text in the preparation and is not in the table, so its
  // value is entered here.
  Put(expected, kFft + 4, 4);
  ExpectStored(
      [](Window& dialog) {
        // Channel 5 has to be shown first, since the controls write to the channel on show. The
        // numbers are typed with comma and with point, and both must be understood.
        ClickTwice(dialog, 5);
        dialog.Reach("ComboBox21");
        dialog.Choose("ComboBox21", "Kaiser");
      },
      {{"ComboBox1", 7228, 2},
       {"ComboBox11", 7232, 1},
       {"CheckBox15", 7204, 1},
       {"Oversampling", 268 + 5 * 108, 3},
       {"CheckBox21", 14408, 1},
       {"CheckBox19", 8516 + 5 * 4, 1},
       {"ComboBox14", kFilter, 1},
       {"ComboBox15", kFilter + 4, 2},
       {"ComboBox16", kFilter + 8, 3},
       {"ComboBox17", kFilter + 12, 6},
       {"Edit1", kFilter + 20, 10.5, "10,5"},
       {"Edit9", kFilter + 28, 20.0, "20"},
       {"Edit10", kFilter + 36, 30.0, "30"},
       {"Edit13", kFilter + 44, 40.0, "40"},
       {"Edit14", kFilter + 56, 60, "60"},
       {"Edit15", kFilter + 60, 3, "3"},
       {"CheckBox22", 14412, 1},
       {"CheckBox20", 8260 + 5 * 4, 1},
       {"ComboBox19", 14404, 4},
       {"ComboBox20", kFft, 3},
       {"Edit16", kFft + 8, 0.5, "0.5"},
       {"Edit17", 14416 + 5 * 4, 64, "64"},
       {"Edit18", 38664 + 5 * 8, 7.25, "7,25"},
       {"CheckBox23", kPwm, 1},
       {"Edit24", kPwm + 4, -2.5, "-2,5"},
       {"Edit37", kPwm + 12, 4.0, "4"},
       {"RadioButton6", kPwm + 32, 1},
       {"Edit39", kPwm + 20, 900, "900"},
       {"Edit38", kPwm + 24, 200, "200"},
       {"Edit40", kPwm + 28, 1, "1"},
       {"Edit41", kPwm + 36, 25, "25"},
       {"Edit42", kCurve, 0x63626103, "abc"},
       {"Edit23", kCurve + 256, 17, "17"},
       {"CheckBox24", kCurve + 260, 1},
       {"CheckBox25", kPid, 1},
       {"Edit20", kPid + 4, 2.0, "2"},
       {"Edit21", kPid + 12, 0.25, "0,25"},
       {"Edit31", kPid + 20, 0.125, "0,125"},
       {"ComboBox28", kPid + 28, 1},
       {"Edit32", kPid + 32, 1.5, "1,5"},
       {"Edit33", kPid + 40, 3.0, "3"},
       {"Edit35", kPid + 48, -4.0, "-4"},
       {"Edit34", kPid + 56, 5.0, "5"},
       {"Edit36", kPid + 64, 2, "2"}});
}

TEST_F(InputDialog, OkPutsEachCounterSettingAtItsOffset) {
  // Each kind shows other controls, so the kind changes on the way. Only the last one, 8, is
  // stored, but what was typed under the earlier kinds must survive. One click shows channel 1
  // without selecting it, so no selection is expected.
  ExpectStored([](Window& dialog) { dialog.Click(ButtonOf(1)); }, {{"Signalart", 8, 3},
                                                                   {"Edit2", 7180, -77, "-77"},
                                                                   {"Signalart", 8, 4},
                                                                   {"RadioGroup1", 7184, 3},
                                                                   {"Flanke", 7188, 1},
                                                                   {"Signalart", 8, 8},
                                                                   {"ComboBox12", 7236 + 4, 2},
                                                                   {"CheckBox17", 7492 + 4, 1},
                                                                   {"CheckBox18", 7748 + 4, 1},
                                                                   {"ComboBox13", 8004 + 4, 1}});
}

TEST_F(InputDialog, OkPutsEachTriggerSettingAtItsOffset) {
  // The start trigger of channel 2 begins at 268 + 216 + 4 = 488, its stop trigger 48 bytes later.
  constexpr size_t kStart = 268 + 2 * 108 + 4;
  constexpr size_t kStop = 268 + 2 * 108 + 52;
  // Boxes come before the controls they enable, and types 4 and 7 before the second thresholds. A
  // threshold in volts is stored as 2048 + volts * 204.8, rounded: 2.5 gives 2560 and -11 gives
  // -205. 10 would give 4096 and is stored as 4095.
  ExpectStored([](Window& dialog) { dialog.Click(ButtonOf(2)); },
               {{"CheckBox13", 7192, 1},
                {"CheckBox14", 7196, 1},
                {"CheckBox16", 7208, 1},
                {"CheckBox1", kStart, 1},
                {"CheckBox2", 7212, 1},
                {"Edit5", 7216, 100, "100"},
                {"ComboBox2", kStart + 12, 4},
                {"Edit3", kStart + 4, 4095, "10"},
                {"Edit4", kStart + 8, 0, "-10"},
                {"CheckBox5", kStart + 16, 1},
                {"ComboBox3", kStart + 20, 2},
                {"CheckBox6", kStart + 24, 1},
                {"Edit7", kStart + 28, 7, "7"},
                {"ComboBox4", kStart + 32, 1},
                {"CheckBox4", kStart + 36, 1},
                {"ComboBox5", kStart + 40, 1},
                {"CheckBox8", kStart + 44, 1},
                {"CheckBox7", kStop, 1},
                {"CheckBox3", 7220, 1},
                {"Edit6", 7224, 200, "200"},
                {"ComboBox9", kStop + 12, 7},
                {"Edit12", kStop + 4, 2560, "2,5"},
                {"Edit11", kStop + 8, -205, "-11"},
                {"CheckBox10", kStop + 16, 1},
                {"ComboBox8", kStop + 20, 1},
                {"CheckBox11", kStop + 24, 1},
                {"Edit8", kStop + 28, 9, "9"},
                {"ComboBox7", kStop + 32, 1},
                {"CheckBox12", kStop + 36, 1},
                {"ComboBox6", kStop + 40, 1},
                {"CheckBox9", kStop + 44, 1}});
}

TEST_F(InputDialog, ANumberThatWasNotEditedIsNotRounded) {
  record.pids[0].setpoint = 2.345678;
  record.filters[1].corner1 = 1234.56789012;
  // Shown as 1.2, which converted back would be 2294. Only a field that was really edited may be
  // converted.
  record.channels[0].startTrigger.threshold1 = 2301;
  // Taken before the dialog opens, with all decimals, so a value that was read back from its
  // shortened text would differ.
  expected = record;
  ExpectStored(
      [](Window& dialog) {
        EXPECT_EQ(dialog.Text("Edit33"), Decimal("2.346"));
        EXPECT_EQ(dialog.Text("Edit3"), Decimal("1.2000"));
        EXPECT_EQ(dialog.Text("Edit4"), Decimal("0.0000"));
        // Leaving channel 0 stores its controls, which is the first chance to lose digits; OK is
        // the second.
        dialog.Click(ButtonOf(1));
        EXPECT_EQ(dialog.Text("Edit1"), Decimal("1234.5679"));
      },
      {});
}

TEST_F(InputDialog, TheFirstClickShowsAChannelAndEachFurtherOneTogglesIt) {
  Confirm(record, [](Window& dialog) {
    dialog.Choose("Oversampling", 1);
    dialog.Click(ButtonOf(5));
    EXPECT_EQ(dialog.Text("ChannelLabel"), "5");
    EXPECT_EQ(dialog.Position("Oversampling"), 0);
    // Looks before it clicks: the three clicks select, deselect and select again, so the channel
    // ends up selected.
    for (const bool selected : {false, true, false}) {
      EXPECT_EQ(dialog.ShowsColour(ButtonOf(5), kRed), selected);
      dialog.Click(ButtonOf(5));
    }
    // Another channel is on show, so this click only brings channel 0 back with its own
    // oversampling and does not select it.
    dialog.Click(ButtonOf(0));
    EXPECT_EQ(dialog.Position("Oversampling"), 1);
  });
  EXPECT_EQ(int{record.selected[0]}, 0);
  EXPECT_EQ(int{record.selected[5]}, 1);
}

TEST_F(InputDialog, GainAndRangeGoToAllChannels) {
  // All 64 entries are expected to change, beyond the 16 channels this card offers. The offsets
  // 368 and 372 in the table below are those of channel 0.
  for (size_t channel = 0; channel < 64; ++channel) {
    Put(expected, 268 + channel * 108 + 100, 2);
    Put(expected, 268 + channel * 108 + 104, 1);
  }
  ExpectStored([](Window& dialog) { dialog.Click(ButtonOf(9)); },
               {{"RadioGroup2", 368, 2}, {"RadioGroup6", 372, 1}});
}

TEST_F(InputDialog, TheKindDecidesTheChannelsAndTheControls) {
  // For each control: '-' hidden, 'o' disabled, 'x' usable.
  const char* const controls[] = {"Oversampling", "RadioGroup6", "Flanke",    "RadioGroup1",
                                  "Edit2",        "ComboBox12",  "CheckBox17"};
  // The position in this table is the index in the list of kinds; the number counts the channel
  // buttons that can be used.
  const std::pair<int, const char*> kinds[] = {{16, "xx-----"}, {8, "xx-----"}, {24, "-------"},
                                               {2, "--xox--"},  {2, "--xxo--"}, {2, "--xoo--"},
                                               {2, "--xoo--"},  {2, "--x----"}, {2, "--xooxx"}};
  Look(record, [&](Window& dialog) {
    for (int kind = 0; const auto& [buttons, states] : kinds) {
      dialog.Choose("Signalart", kind);
      std::string shown;
      for (const char* name : controls) {
        // Visibility is asked first, so a control that is hidden and disabled counts as hidden.
        shown += !dialog.Visible(name) ? '-' : dialog.Enabled(name) ? 'x' : 'o';
      }
      EXPECT_EQ(shown, states) << kind;
      EXPECT_EQ(EnabledButtons(dialog, 64), buttons) << kind;

      // Only the first two kinds have triggers; for the others the attempt to open the page must
      // lead nowhere.
      dialog.Choose("PageControl1", "Trigger");
      EXPECT_EQ(dialog.OnScreen("TabSheet3"), kind < 2) << kind;
      ++kind;
    }
  });
}

TEST_F(InputDialogTest, TheCardDecidesChannelsOversamplingGainAndConverter) {
  CardModel extended = kTervano;
  extended.analogInputs = 16;
  extended.analogExtension = 2;
  extended.inputWidth = ConverterWidth::kEither;
  for (const CardModel& model : {extended, kFenn, kTwelveBit}) machine.Plug(model);
  // Channel 16 exists on the first card but not on the last one chosen, so it must be dropped
  // while 15 stays.
  record.selected[15] = record.selected[16] = 1;
  // A selection other than 1 counts as not selected, so 0 is expected here after OK.
  record.selected[2] = 7;

  Confirm(record, [](Window& dialog) {
    EXPECT_THAT(dialog.Items("Messkarte"), ElementsAre("TERVANO/PCI", "fennPCI/HS", "fennPCI/DA"));
    const auto state = [&] {
      return std::tuple(EnabledButtons(dialog, 64), dialog.Enabled("Oversampling"),
                        dialog.Enabled("RadioGroup2"), dialog.Enabled("RadioButton1"),
                        dialog.Enabled("RadioButton2"), dialog.Checked("RadioButton2"));
    };
    // 16 inputs with extension 2 give 48 channels. This card takes either converter, so both
    // buttons can be used and the stored choice stands.
    EXPECT_EQ(state(), std::tuple(48, true, false, true, true, false));
    dialog.Choose("Messkarte", 1);
    // The choice moves to the only converter this card has, and moves back with the next card.
    // That is why the expected record has no entry for the width.
    EXPECT_EQ(state(), std::tuple(16, true, true, false, true, true));
    dialog.Choose("Messkarte", 2);
    EXPECT_EQ(state(), std::tuple(16, false, true, true, false, false));
  });
  Put(expected, 0, 1);
  Put(expected, 4, 2);
  Put(expected, 12 + 15 * 4, 1);
  EXPECT_THAT(Differences(record, expected), IsEmpty());
}

TEST_F(InputDialog, AMissingCardIsReplacedByTheFirst) {
  // Only card 0 is plugged, so the stored number points at nothing; the user is told, and OK
  // stores the replacement.
  record.card = 2;
  Confirm(record);
  EXPECT_THAT(TakeBoxes(), ElementsAre("Default-Karte (2) nicht gefunden!"));
  EXPECT_EQ(int{record.card}, 0);
}

TEST_F(InputDialogTest, WithoutAnyCardTheDialogOpensAndTheBlockKeepsItsChannels) {
  // Without a card there is no limit to apply, so channel 40 and the 16-bit width must pass
  // through OK unchanged, although no button can be used.
  record.selected[40] = 1;
  record.adWidth = ConverterResolution::k16Bit;
  expected = record;
  expected.confirmed = 1;
  Confirm(record, [](Window& dialog) { EXPECT_EQ(EnabledButtons(dialog, 64), 0); });
  EXPECT_THAT(TakeBoxes(), ElementsAre("Default-Karte (0) nicht gefunden!"));
  EXPECT_THAT(Differences(record, expected), IsEmpty());
}

TEST_F(InputDialog, ABlockKeepsItsConverterWhileItsCardIsLocked) {
  card.SetFlag(HostFlag::kLocked);
  // The expected copy needs no such line, since ExpectStored enters this width itself. A card that
  // cannot be read must not push the block back to the default.
  record.adWidth = ConverterResolution::k16Bit;
  ExpectStored([](Window& dialog) { EXPECT_EQ(dialog.Text("Messkarte"), "Uninstalled Device"); },
               {});
}

TEST_F(InputDialog, EachChannelKeepsItsOwnTriggers) {
  // Channel 20 is beyond the card's 16, so the trigger page lists only 3 and 6.
  record.triggerOn = record.selected[3] = record.selected[6] = record.selected[20] = 1;
  // Switched on for every channel, so that the threshold can be typed whichever one is on show.
  for (SignalChannelEntry& channel : record.channels) channel.startTrigger.on = 1;
  Confirm(record, [](Window& dialog) {
    dialog.Reach("TabSheet3");
    EXPECT_THAT(dialog.Items("ComboBox10"), ElementsAre("3", "6"));
    dialog.Type("Edit3", "5");
    dialog.Choose("ComboBox10", "6");
    dialog.Type("Edit3", "-5");

    // A further channel moves the others down the list.
    dialog.Reach("TabSheet1");
    // The list becomes 3, 4, 6 and its second place now means channel 4. The -5 typed there before
    // must go to channel 6 and not follow the position.
    ClickTwice(dialog, 4);
    dialog.Reach("TabSheet3");
    EXPECT_EQ(dialog.Text("ComboBox10"), "4");
    EXPECT_EQ(dialog.Text("Edit3"), Decimal("0.0000"));
  });
  const auto threshold = [&](int i) { return int{record.channels[i].startTrigger.threshold1}; };
  // 5 volts are 2048 + 1024 and -5 volts 2048 - 1024; the channels that were not edited keep 2048,
  // which is 0 volts.
  EXPECT_THAT((std::array{threshold(0), threshold(3), threshold(4), threshold(6)}),
              ElementsAre(2048, 3072, 2048, 1024));
}

TEST_F(InputDialog, TriggerControlsFollowTheirBoxes) {
  // The order matters: each box must be usable when its turn comes, and its followers must still
  // be disabled then. The first box switches triggers as a whole and so leads.
  const std::pair<const char*, Texts> steps[] = {
      {"CheckBox13", {"CheckBox1", "CheckBox7"}},
      {"CheckBox1", {"ComboBox2", "Edit3", "CheckBox8"}},
      {"CheckBox2", {"Edit5"}},
      {"CheckBox5", {"ComboBox3"}},
      {"CheckBox6", {"Edit7", "UpDown1", "ComboBox4"}},
      {"CheckBox4", {"ComboBox5"}},
      {"CheckBox7", {"ComboBox9", "Edit12", "CheckBox9"}},
      {"CheckBox3", {"Edit6"}},
      {"CheckBox12", {"ComboBox6"}}};
  Look(record, [&](Window& dialog) {
    dialog.Reach("TabSheet3");
    for (const auto& [box, followers] : steps) {
      for (const std::string& name : followers) EXPECT_FALSE(dialog.Enabled(name)) << name;
      dialog.Click(box);
      for (const std::string& name : followers) EXPECT_TRUE(dialog.Enabled(name)) << name;
    }
    for (int type = 0; type < 8; ++type) {
      dialog.Choose("ComboBox2", type);
      // Only these two types compare with a second threshold.
      EXPECT_EQ(dialog.Enabled("Edit4"), type == 4 || type == 7);
    }
    // Switching triggers off disables the fields even though the start and stop boxes below it are
    // still checked.
    dialog.Click("CheckBox13");
    EXPECT_FALSE(dialog.Enabled("Edit3") || dialog.Enabled("Edit12"));
  });
}

TEST_F(InputDialog, MethodsFollowTheFilterClassAndLabelsTheModulation) {
  record.filters[1] = {.filterClass = 1, .method = 3};
  record.pwms[1].modulation = PwmModulation::kFrequency;
  record.ffts[1].parameter = FftParameter::kGain;
  Look(record, [](Window& dialog) {
    EXPECT_EQ(dialog.Text("PwmMinimumLabel"), "min. Puls-Pausen-Verhältnis");
    dialog.Click(ButtonOf(1));
    // With frequency modulation the two limits are frequencies and the fixed value becomes a
    // percentage; otherwise it is the other way round.
    EXPECT_EQ(dialog.Text("PwmMinimumLabel"), "min. Frequenz");
    EXPECT_EQ(dialog.Text("PwmFixedUnit"), "%");
    EXPECT_EQ(dialog.Position("RadioGroup5"), 0);
    EXPECT_EQ(dialog.Text("ComboBox16"), "Cauer");

    dialog.Reach("ComboBox14");
    dialog.Choose("ComboBox14", "FIR-Filter");
    // The methods of the two classes are different lists, so Cauer is not carried over. Nor does
    // the way back restore it: coming from Remez the dialog shows Tschebyscheff 2.
    EXPECT_EQ(dialog.Text("ComboBox16"), "Fenstermethode");
    dialog.Choose("ComboBox16", "Remez-Methode");
    dialog.Choose("ComboBox14", "IIR-Filter");
    EXPECT_EQ(dialog.Text("ComboBox16"), "Tschebyscheff 2");
  });
}

TEST_F(InputDialog, OkCorrectsThePwmLimitsAndSaysSo) {
  using Limits = std::array<int32_t, 3>;
  // Both arrays hold minimum, maximum and fixed value. With pulse width modulation the first two
  // are percentages and the third a frequency, with frequency modulation the reverse. Each value
  // is corrected by itself, so 150 and -1 become 100 and 0 without being put in order.
  const struct {
    PwmModulation modulation;
    Limits entered;
    Limits stored;
    Texts messages;
  } cases[] = {
      {PwmModulation::kPulseWidth,
       {150, -1, 0},
       {100, 0, 10},
       {"Minimale Pulsweite über 100%\r\nPulsweite wird auf 100% festgesetzt",
        "Maximale Pulsweite unter 0%\r\nPulsweite wird auf 0% festgesetzt",
        "Minimalfrequenz unterschritten\r\nFrequenz wird auf 10 Hz gesetzt"}},
      {PwmModulation::kPulseWidth,
       {-1, 101, 1},
       {0, 100, 1},
       {"Minimale Pulsweite unter 0%\r\nPulsweite wird auf 0% festgesetzt",
        "Maximale Pulsweite über 100%\r\nPulsweite wird auf 100% festgesetzt"}},
      {PwmModulation::kFrequency,
       {0, -5, 0},
       {10, 10, 50},
       {"Minimale Frequenz unter 1 Hz\r\nFrequenz wird auf 10 Hz festgesetzt",
        "Maximale Frequenz unter 1 Hz\r\nFrequenz wird auf 10 Hz festgesetzt",
        "Pulspausenverhältnis ungültig\r\nPulspausenverhältnis wird auf 50% gesetzt"}},
  };
  for (const auto& row : cases) {
    SignalPwmEntry& pwm = record.pwms[4];
    // Set in the record before the dialog opens, as the modulation decides what the three fields
    // mean and which limits apply.
    pwm.modulation = row.modulation;
    Confirm(record, [&](Window& dialog) {
      dialog.Click(ButtonOf(4));
      dialog.Reach("Edit38");
      dialog.Type("Edit38", Concat(row.entered[0]));
      dialog.Type("Edit39", Concat(row.entered[1]));
      dialog.Type("Edit41", Concat(row.entered[2]));
    });
    EXPECT_EQ((Limits{pwm.minimum, pwm.maximum, pwm.fixed}), row.stored);
    // One message for each corrected value, in the order minimum, maximum, fixed; 1 Hz is still
    // accepted and gives none.
    EXPECT_EQ(TakeBoxes(), row.messages);
  }
}

TEST_F(InputDialog, OkCorrectsTheFiltersUnitsAndSaysSo) {
  // Nothing but the two units is set, so once both are reset the entry must equal an empty one.
  record.filters[0] = {.frequencyUnit = 1, .attenuationUnit = 1};
  Confirm(record);
  EXPECT_THAT(Differences(record.filters[0], {}), IsEmpty());
  EXPECT_THAT(
      TakeBoxes(),
      ElementsAre(
          "Welligkeit z.Zt. nicht unterstützt\r\nDämpfung wird auf dB umgestellt",
          "Normfrequenz z.Zt. nicht unterstützt\r\nFrequenzen werden auf Hertz umgestellt"));
}

TEST_F(InputDialog, ATextThatIsNoNumberKeepsTheDialogOpenWhereItIs) {
  record.triggerOn = record.channels[0].startTrigger.on = 1;
  // Two selected channels give the trigger page's list a second entry to switch to.
  record.selected[0] = record.selected[1] = 1;
  expected = record;
  Look(record, [&](Window& dialog) {
    dialog.Reach("Edit36");
    dialog.Type("Edit36", "1,5");
    dialog.Click(kOk);
    dialog.Click(ButtonOf(1));
    // OK and the change of channel each try to store the field and are each refused, hence two
    // messages.
    EXPECT_EQ(TakeBoxes(), Texts(2, "'1,5' ist kein gültiger Integer-Wert"));
    EXPECT_EQ(dialog.Text("ChannelLabel"), "0");
    dialog.Type("Edit36", "1");

    dialog.Reach("Edit3");
    dialog.Type("Edit3", "abc");
    dialog.Click(kOk);
    dialog.Choose("ComboBox10", "1");
    dialog.Choose("PageControl1", "Klemmstellen");
    // OK, the other channel and the other page each fail at the same text, and the dialog stays
    // where it was.
    EXPECT_EQ(TakeBoxes(), Texts(3, "'abc' ist kein gültiger Gleitkommawert"));
    EXPECT_EQ(dialog.Text("ComboBox10"), "0");
    EXPECT_TRUE(dialog.OnScreen("Edit3"));
  });
  // Look cancels with "abc" still in the field. The valid 1 typed before must not have reached the
  // record either.
  EXPECT_THAT(Differences(record, expected), IsEmpty());
}

TEST_F(InputDialogTest, ATriggerTextThatIsNoNumberKeepsKindCardAndPage) {
  for (const CardModel& model : {kFenn, kTwelveBit}) machine.Plug(model);
  record.triggerOn = record.channels[0].startTrigger.on = 1;
  Look(record, [&](Window& dialog) {
    const auto state = [&] {
      return std::tuple(dialog.Position("Messkarte"), dialog.Position("Signalart"),
                        dialog.OnScreen("TabSheet3"), EnabledButtons(dialog, 64),
                        dialog.Enabled("Oversampling"), dialog.Checked("RadioButton2"));
    };
    dialog.Reach("Edit3");
    dialog.Type("Edit3", "abc");
    const auto before = state();
    EXPECT_EQ(before, std::tuple(0, 0, true, 16, true, true));
    dialog.Choose("Signalart", 2);
    dialog.Choose("Messkarte", 1);
    // The lists have already moved when the text is found to be wrong, so both must be set back to
    // their old entries.
    EXPECT_EQ(TakeBoxes(), Texts(2, "'abc' ist kein gültiger Gleitkommawert"));
    EXPECT_EQ(state(), before);

    dialog.Type("Edit3", "1");
    // The same two choices go through once the text is a number. The second kind chosen has no
    // triggers, so the page goes away, and its 24 channels replace the 16.
    dialog.Choose("Messkarte", 1);
    dialog.Choose("Signalart", 2);
    EXPECT_EQ(state(), std::tuple(1, 2, false, 24, false, false));
  });
  EXPECT_THAT(TakeBoxes(), IsEmpty());
}

TEST_F(InputDialog, ARecordFullOfNonsenseCanBeOpenedAndConfirmed) {
  // As 32-bit integers the fills are a large positive number, a large negative one and -1; as
  // doubles 0xFF gives NaN. Card and kind must fall back to 0 instead of being used as an index.
  for (const int fill : {0x7F, 0x80, 0xFF}) {
    std::memset(&record, fill, sizeof record);
    Confirm(record, [](Window& dialog) {
      ClickTwice(dialog, 15);
      dialog.Reach("TabSheet3");
    });
    EXPECT_EQ(int{record.confirmed}, 1);
    EXPECT_EQ(int{record.card}, 0);
    EXPECT_EQ(static_cast<int>(record.kind), 0);
  }
}

// Global because the replaced function is handed no context of the test.
Texts helpRequests;

BOOL WINAPI OnWinHelp(HWND, const char* file, UINT command, ULONG_PTR) {
  helpRequests.push_back(Concat(file, ' ', command));
  return TRUE;
}

TEST_F(InputDialog, TheKeyboardReachesHelpAndOk) {
  // Must exist before the dialog opens and until it has closed, or the request would go to the
  // real Windows help.
  const ImportPatch winHelp("user32.dll", "WinHelpA", OnWinHelp);
  // Uses Edit and not Confirm, because the Return key below has to close the dialog by itself.
  Edit(record, [](Window& dialog) {
    for (const char* next : {"Messkarte", "Signalart", "ComboBox1", "ComboBox11"}) {
      EXPECT_EQ(dialog.Focused(), next);
      dialog.Press(VK_TAB);
    }
    dialog.Click("Button3");
    // Takes the focus off the help button, so that F1 and Return are tried from an ordinary field.
    dialog.Focus("Signalart");
    dialog.Press(VK_F1);
    dialog.Press(VK_RETURN);
  });
  // The button and F1 lead to the same request; command 3 is HELP_CONTENTS.
  EXPECT_EQ(helpRequests, Texts(2, "KX9PAKET.HLP 3"));
  EXPECT_EQ(int{record.confirmed}, 1);
}

TEST_F(InputDialog, EveryPageIsLaidOutCleanlyAndTheWindowKeepsItsSize) {
  Look(record, [](Window& dialog) {
    // Taken before anything is changed, to be compared after all kinds and pages have been
    // through.
    const SIZE size = dialog.ClientSize();
    for (int kind = 0; kind < 9; ++kind) {
      dialog.Choose("Signalart", kind);
      EXPECT_THAT(dialog.LayoutFaults(), IsEmpty()) << kind;
    }
    dialog.Reach("ComboBox14");
    // The other filter class and, below, the other modulation change texts and controls on their
    // pages, so the layout is examined once more.
    dialog.Choose("ComboBox14", "IIR-Filter");
    dialog.Reach("RadioButton6");
    dialog.Click("RadioButton6");
    EXPECT_THAT(dialog.LayoutFaults(), IsEmpty());
    EXPECT_EQ(dialog.ClientSize().cx, size.cx);
    EXPECT_EQ(dialog.ClientSize().cy, size.cy);
  });
}

}  // namespace
}  // namespace kx9::sim
