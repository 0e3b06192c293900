// What a card's kernel and its flash memory tell about it.
#include "kx9series/card/startup/identification.h"

#include "kx9series/card/startup/flash_info.h"
#include "tests/kx9series/card/card_layer_test.h"

namespace kx9::driver {
namespace {

using sim::Fault;
using testing::FieldsAre;
using testing::Optional;

class Identification : public CardLayerTest {
 protected:
  sim::Card& card = PlugAndOpen();
  TCardSettings& settings = CardSettings(0);
};

TEST_F(Identification, TheModelDecidesInterfaceKindAndClocks) {
  using enum InterfaceKind;
  struct Case {
    DspWord identification;
    DspWord firmwareWord;
    bool counters32Bit;
    InterfaceKind kind;
    int32_t counterClock;
    int32_t converterClock = 40'000'000;
  };
  constexpr Case kCases[] = {
      {0x011D, 0x021001, false, kFenn, 10'000'000},
      {0x01BD, 0x011001, false, kFenn, 500'000},
      {0xC22C, 0, false, kFenn, 10'000'000, 50'000'000},
      {0x014A, 0x021001, false, kTervano, 500'000},
      {0x012A, 0, true, kTervano, 10'000'000},
      {0x013A, 0x021001, false, kModel58, 500'000},
      {0x0101, 0x021001, false, kUnclassified, 500'000},
  };
  for (const Case& row : kCases) {
    SCOPED_TRACE(row.identification);
    settings = {.counters32Bit = row.counters32Bit};
    card.parameters.Set(0, row.identification);
    card.parameters.Set(11, row.firmwareWord);
    EXPECT_EQ(ExtensionIdentify(0), Status::kOk);
    EXPECT_EQ(settings.interfaceKind, row.kind);
    EXPECT_EQ(settings.counterClock, row.counterClock);
    EXPECT_EQ(settings.converterClock, row.converterClock);
  }
  EXPECT_EQ(settings.firmwareRevision, 0x011002);
}

TEST_F(Identification, AFailedReadKeepsWhatWasReadBefore) {
  settings = {};
  card.parameters.Set(9, 3);
  card.parameters.Set(10, 4);
  card.Fail(Fault::kSilent, {.after = 2});
  EXPECT_EQ(ExtensionIdentify(0), Status::kNotOpen);
  EXPECT_EQ(settings.model, 29);
  EXPECT_EQ(settings.analogExtension, 3);
  EXPECT_EQ(settings.digitalExtension, 0);
  EXPECT_EQ(settings.interfaceKind, InterfaceKind::kUnclassified);
}

TEST_F(Identification, SomeRevisionWordsMeanNoneAndANewerBoardTellsItsModel) {
  const auto revisionFor = [&](sim::Words answer) {
    card.AnswerNext({115, 14}, std::move(answer));
    return ReadCardRevision(*AdapterOf(0));
  };
  EXPECT_THAT(revisionFor({0x01131A, 1}), Optional(FieldsAre(0, 1, 262)));
  EXPECT_THAT(revisionFor({0x07071A, 1}), Optional(FieldsAre(0, 1, 262)));
  EXPECT_THAT(revisionFor({0x12051A, 1}), Optional(FieldsAre(0, 1, 262)));
  EXPECT_THAT(revisionFor({0x12051A, 0x150600}), Optional(FieldsAre(0x12051A, 0x150600, 262)));
  EXPECT_THAT(revisionFor({0x80C2AD, -1}), Optional(FieldsAre(0x80C2AD, 0xFFFFFF, 263)));
  EXPECT_EQ(settings.model, 29);

  settings = {.boardType = 0};
  revisionFor({0x80C2AD, 0});
  EXPECT_EQ(settings.model, 45);
  EXPECT_EQ(settings.boardType, 0xC2);
}

TEST_F(Identification, TheKernelVersionIsTheFirstQuarterOfItsAnswer) {
  card.AnswerNext({115, 3}, {5, 0x4B5839, 0x20E432, 0x585858, 0x585858, 0x585858});
  EXPECT_EQ(GetKernelVersionText(0), "KX9 ä2");
  card.AnswerNext({115, 3}, {4, 0x410042, 0x434343, 0, 0});
  EXPECT_EQ(GetKernelVersionText(0), "A");
  card.Fail(Fault::kWrongCount, {.count = 52});
  EXPECT_EQ(GetKernelVersionText(0), "----");
  EXPECT_EQ(GetKernelVersionText(1), "----");
}

class FlashInfo : public Identification {
 protected:
  // The way to have the flash read again.
  void Reopen() {
    AdapterOf(0)->Close();
    Card(0).adapter->Open(0);
  }
};

TEST_F(FlashInfo, IsReadOnceForEachOpeningOfTheDevice) {
  card.flash.PutText(132, 32, "Changed");
  DspWord words[3] = {};
  EXPECT_EQ(FlashInfoRead(0).modelName.View(), "fennPCI/HS");
  EXPECT_TRUE(FlashBlockRead(0, 0x123456, words));
  EXPECT_THAT(words, testing::ElementsAreArray(card.flash.bytes.data(), 3));
  EXPECT_THAT(card.Log(), testing::IsEmpty());
  Reopen();
  EXPECT_EQ(FlashInfoRead(0).modelName.View(), "Changed");
}

TEST_F(FlashInfo, ACardThatDoesNotAnswerIsUninstalledAndKeepsItsSettings) {
  Reopen();
  card.Fail(Fault::kSilent);
  for (const int number : {0, 1, -1}) {
    const CardInfoRecord info = FlashInfoRead(number);
    EXPECT_EQ(info.modelName.View(), "Uninstalled Device");
    EXPECT_EQ(info.analogOutputs.count, 64);
  }
  EXPECT_TRUE(settings.largeBuffers);
  card.Recover();
  EXPECT_EQ(FlashInfoRead(0).modelName.View(), "fennPCI/HS");
}

TEST_F(FlashInfo, DecidesTheModelFlags) {
  struct Case {
    TCardSettings before;
    uint32_t dspMemory;
    bool restricted;
    bool largeBuffers;
    bool counters32Bit;
  };
  const Case kCases[] = {
      {{.largeBuffers = false, .boardType = 0xC2, .model = 44}, 0x20000, true, true, false},
      {{.model = 44}, 0x10000, true, false, false},
      {{.largeBuffers = false, .model = 22}, 0x20000, true, false, false},
      {{.model = 28}, 0x10001, true, true, false},
      {{.restricted = true, .model = 45, .counters32Bit = true}, 0x20000, false, true, false},
      {{.boardType = 0xC2, .model = 45}, 0x20000, false, true, true},
      {{.boardType = 0xC2, .model = 26}, 0x20000, false, true, true},
  };
  for (const Case& row : kCases) {
    SCOPED_TRACE(&row - kCases);
    settings = row.before;
    card.flash.PutNumber(54, 3, row.dspMemory);
    Reopen();
    EXPECT_EQ(FlashInfoRead(0).HasExtension(18), row.counters32Bit);
    EXPECT_EQ(settings.restricted, row.restricted);
    EXPECT_EQ(settings.largeBuffers, row.largeBuffers);
    EXPECT_EQ(settings.counters32Bit, row.counters32Bit);
  }
  EXPECT_FALSE(settings.dualConverter);
  EXPECT_TRUE(settings.converter16Bit);

  PlugAndOpen(sim::kTervano);
  PlugAndOpen(sim::kTwelveBit);
  EXPECT_TRUE(CardSettings(1).dualConverter);
  EXPECT_FALSE(CardSettings(2).converter16Bit);
}

}  // namespace
}  // namespace kx9::driver
