// The bus configuration, memory map and table that each model is given.
#include "kx9series/card/startup/model_configuration.h"

#include "kx9series/card/startup/boot.h"
#include "kx9series/card/startup/firmware/firmware.h"
#include "tests/kx9series/card/card_layer_test.h"

namespace kx9::driver {
namespace {

using sim::Sent;
using testing::ElementsAre;

class ModelConfiguration : public CardLayerTest {
 protected:
  // The adapter is opened anew so that the flash is read again.
  void Rename(std::string_view model, std::string_view productionNumber = "") {
    card.flash.PutText(132, 32, model);
    card.flash.PutText(260, 20, productionNumber);
    AdapterOf(0)->Close();
    Card(0).adapter->Open(0);
  }

  sim::Card& card = PlugAndOpen();
};

TEST_F(ModelConfiguration, TheExactNameChoosesTheBusConfiguration) {
  const sim::Words other = {0x800239, 0xD00809, 0x800811, 0xFFFC21, 0x365E1, 0, 0x4304, 0x94004F};
  const std::pair<const char*, sim::Words> cases[] = {
      {"ZO/Count16/HS", {0x800539, 0xD00809, 0x800611, 0xFFFC21, 0x365E1, 0, 0x30C, 0x94004F}},
      {"ZO/Inkr/4", {0, 0xD00809, 0, 0xFFFC21, 0x365E1, 0, 0x4304, 0x94004F}},
      {"TERVANO/PCI", {0x800529, 0xD00809, 0xFFFC21, 0xF12, 0x37DE3, 0xFFBA09, 0x30C, 0x94004F}},
      {"fenn/USB", {0xFFFC21, 0xD00409, 0x800611, 0x800539, 0x204A84, 0, 0x430C, 0x940095}},
      {"ZO/Inkr/4/HS", other},
      {"fennPCI/HS ", other},
  };
  for (const auto& [model, words] : cases) {
    Rename(model);
    EXPECT_TRUE(CardPrepare(0));
    EXPECT_THAT(card.TakeLog().back(), Sent({86}, words)) << model;
  }
}

TEST_F(ModelConfiguration, NameOrPartCodeChooseTheMemoryMap) {
  const sim::Words highSpeed = {0x060000, 0x800000, 0x010000, 0x870000, 0x010000, 0x860000};
  const sim::Words other = {0x010000, 0x800000, 0x002000, 0x86E000, 0x00E000, 0x860000};
  const std::tuple<const char*, const char*, sim::Words> cases[] = {
      {"fennPCI/16/20/C", "", highSpeed},
      {"ZO/Peri/4", "2004-Z0E-1034-2-01", highSpeed},
      {"ZO/Peri/4", "Z0E-1034-2", {0, 0x800000, 0, 0x800000, 0, 0x800000}},
      {"TERVANO/PCI 2", "1", {0x7F8000, 0x008000, 0x060000, 0x800000, 0x010000, 0x860000}},
      {"ZO/Inkr/4/HS", "", other},
  };
  for (const auto& [model, productionNumber, words] : cases) {
    Rename(model, productionNumber);
    EXPECT_EQ(MemoryMapSet(0), 0);
    EXPECT_THAT(card.TakeLog().back(), Sent({115, 1}, words)) << model;
  }
}

TEST_F(ModelConfiguration, TrimmedNameAndRevisionChooseTheModelTable) {
  const std::tuple<const char*, sim::Words, int> cases[] = {
      {"ZO/PWM/8", {0xC22D, 0}, 23},      {"ZO/PWM/8", {0xC22D, 1}, 46},
      {"ZO/PWM/8", {0x011D, 1}, 24},      {"fennPCI/HS   ", {0x011D, 0}, 7},
      {"QV_RX-8 PCI/F", {0xC22D, 1}, 34}, {"fennPCI", {0x011D, 0}, 1},
  };
  for (const auto& [model, revision, number] : cases) {
    Rename(model);
    card.AnswerNext({115, 14}, revision);
    EXPECT_EQ(ModelTableLoad(0), 0);
    const auto& table = kModelTables[number - 1];
    EXPECT_THAT(card.TakeLog().back(), Sent({115, 13}, {std::begin(table), std::end(table)}))
        << model;
  }

  Rename("TERVANO/USB");
  EXPECT_EQ(ModelTableLoad(0), std::nullopt);
  EXPECT_THAT(sim::CommandsOf(card.Log()), ElementsAre(sim::Command{115, 14}, sim::Command{68}));
}

}  // namespace
}  // namespace kx9::driver
