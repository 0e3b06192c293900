// The card information window.
#include "ui/card_info_window.h"

#include <gmock/gmock.h>

#include "common/text.h"
#include "sim/user/user.h"

namespace kx9::ui {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

CardFacts SampleCard() {
  CardFacts facts = {.digitalExtension = 0x00020304,
                     .analogExtension = 7,
                     .dmaAvailable = true,
                     .resources = DriverResources{0xFEB00000, 2, 3, 4, 5, 6, 7, 8, 9},
                     .versions = CardVersions{"2.0.0.0", "V 4.30", 0x20910}};
  CardInfoHead& record = facts.record;
  record.modelName.Assign("TERVANO/PCI");
  record.productionName.Assign("Serie 7");
  record.productionNumber.Assign("0815");
  record.customerName.Assign("Prüfstand Süd");
  record.customerNumber.Assign("4711");
  record.purchaseDay.Assign("24");
  record.purchaseMonth.Assign("03");
  record.purchaseYear.Assign("2004");
  record.analogInputs = {32, kWidth16Bit, 400};
  record.analogOutputs = {8, 3, 100};
  record.ttlLines.count = 24;
  record.counters.count = 2;
  record.highSpeedCounters.count = 3;
  record.pwmChannels.count = 4;
  record.dsp = {.speed = 80, .type = ProcessorType::kDsp56301};
  record.extensionBits[1] = 1;
  return facts;
}

void Inspect(TForm1& info, const CardFacts& facts, const sim::Script& script) {
  info.FillCardInfoForm(facts);
  sim::Operate([&] { info.ShowModal(); },
               [&](sim::Window& window) {
                 EXPECT_TRUE(window.OnScreen("Edit1"));
                 EXPECT_THAT(window.LayoutFaults(), IsEmpty());
                 script(window);
                 window.Click("Button1");
               });
}

TEST(CardInfoWindow, ShowsTheCardsValues) {
  TForm1 info;
  Inspect(info, SampleCard(), [](sim::Window& window) {
    Texts edits;
    for (int number = 1; number <= 20; ++number) {
      edits.push_back(window.Text(Concat("Edit", number)));
    }
    EXPECT_THAT(edits, ElementsAre("TERVANO/PCI", "Serie 7", "0815", "Prüfstand Süd", "4711",
                                   "24.03.2004", "32", "24", "2", "3", "8", "4", "80", "DSP56301",
                                   "0", "Not found", "16 Bit", "12 Bit", "400", "100"));
    EXPECT_EQ(window.Text("Label24"), "2.0.0.0");
    EXPECT_EQ(window.Text("Label26"), "V 4.30");
    EXPECT_EQ(window.Text("Label30"), "020910");
    EXPECT_EQ(window.Text("Label35"), "WDM                    Busmaster-DMA supported");
    EXPECT_THAT(window.Items("Memo1"),
                ElementsAre("", "Hardwareerweiterungen", GetExtensionName(8)));
    EXPECT_EQ(window.Items("Memo2").at(0), "Physical Address: 0xFEB00000");
    EXPECT_EQ(window.Items("Memo2").at(8), "InstanceCount   : 0x00000009");

    window.Reach("CheckBox1");
    window.Click("CheckBox1");
    EXPECT_FALSE(window.Checked("CheckBox1"));
  });
}

TEST(CardInfoWindow, OpensOnItsFirstPageAgainAndShowsDefaultsForWhatIsUnknown) {
  TForm1 info;
  Inspect(info, SampleCard(), [](sim::Window& window) { window.Reach("Memo1"); });
  Inspect(info, {.versions = CardVersions{"0.0.0.0"}}, [](sim::Window& window) {
    EXPECT_EQ(window.Text("Label26"), "Nicht verfügbar");
    EXPECT_EQ(window.Text("Label35"), "WDM                    Kein Busmaster-DMA");
    EXPECT_THAT(window.Items("Memo2"), IsEmpty());
  });
}

TEST(CardInfoWindow, LeavesOutVersionsThatWereNotReadAndShowsAFailedRequest) {
  TForm1 info;
  Inspect(info, {.resourcesError = 1}, [](sim::Window& window) {
    EXPECT_FALSE(window.Visible("Label23"));
    EXPECT_FALSE(window.Visible("Label26"));
    EXPECT_EQ(window.Text("Label30"), "n.v.");
    EXPECT_THAT(window.Items("Memo2"),
                ElementsAre("DeviceIOControl fehlgeschlagen, GetLastError liefert 0x00000001"));
  });
}

TEST(CardInfoWindow, DecodesTheModulesFromTheExtensionWords) {
  const struct {
    uint32_t analog;
    uint32_t digital;
    const char* checkedBoxes;
    const char* details;
  } cases[] = {
      {1, 1, "14", ""},
      {2, 2, "25", ""},
      {7, 0x00020304, "37", "Typ1Anzahl: 3Bitbreite: 2"},
      {0x13, 0x00070605, "37", "Typ0PWM-Kanäle: 6"},
      {0x18, 3, "68", ""},
      {4, 0x108, "9", ""},
      {0, 0x18, "", ""},
  };
  TForm1 info;
  const Form& form = info.GetForm();
  for (const auto& row : cases) {
    info.FillCardInfoForm({.digitalExtension = row.digital, .analogExtension = row.analog});
    std::string checked;
    for (int box = 1; box <= 9; ++box) {
      if (form[Concat("CheckBox", box)].Checked()) checked += Concat(box);
    }
    std::string details;
    for (const char* label : {"Label21", "Label22", "Label27", "Label28"}) {
      if (form[label].Visible()) details += form[label].Text();
    }
    EXPECT_EQ(checked, row.checkedBoxes);
    EXPECT_EQ(details, row.details);
  }
}

}  // namespace
}  // namespace kx9::ui
