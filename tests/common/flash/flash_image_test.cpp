// From the bytes in a card's flash memory to its information record.
#include "common/flash/flash_image.h"

#include <gmock/gmock.h>

#include <cstring>
#include <random>

namespace kx9 {
namespace {

// Where each field of the record comes from.
struct Field {
  enum Form { kRaw, kText, kNumber16, kNumber24 } form;
  size_t record;
  size_t image;
  size_t count = 1;
};

// clang-format off
constexpr Field kFields[] = {
    {Field::kRaw, 0, 0, 6}, {Field::kText, 6, 6, 2}, {Field::kText, 9, 8, 2}, {Field::kText, 12, 10, 4},
    {Field::kRaw, 17, 14, 6}, {Field::kText, 23, 20, 2}, {Field::kText, 26, 22, 2}, {Field::kText, 29, 24, 4},
    {Field::kRaw, 34, 28, 6}, {Field::kText, 40, 34, 2}, {Field::kText, 43, 36, 2}, {Field::kText, 46, 38, 4},
    {Field::kText, 52, 42, 6}, {Field::kRaw, 59, 48}, {Field::kText, 60, 49, 4}, {Field::kRaw, 65, 53},
    {Field::kNumber24, 68, 54, 6},
    {Field::kText, 92, 72, 6}, {Field::kRaw, 99, 78}, {Field::kText, 100, 79, 4}, {Field::kRaw, 105, 83},
    {Field::kNumber24, 108, 84, 6},
    {Field::kRaw, 132, 102}, {Field::kNumber16, 134, 103}, {Field::kNumber24, 136, 105},
    {Field::kRaw, 140, 108, 2}, {Field::kNumber16, 142, 110}, {Field::kRaw, 144, 112, 2}, {Field::kNumber16, 146, 114},
    {Field::kRaw, 148, 116, 2}, {Field::kNumber16, 150, 118}, {Field::kRaw, 152, 120, 2}, {Field::kNumber16, 154, 122},
    {Field::kRaw, 156, 124, 2}, {Field::kNumber16, 158, 126}, {Field::kRaw, 160, 128, 2}, {Field::kNumber16, 162, 130},
    {Field::kText, 164, 132, 32}, {Field::kText, 197, 164, 32}, {Field::kText, 230, 196, 32},
    {Field::kText, 263, 228, 32}, {Field::kText, 296, 260, 20}, {Field::kText, 317, 280, 32},
    {Field::kText, 350, 312, 10}, {Field::kText, 361, 322, 2}, {Field::kText, 364, 324, 2}, {Field::kText, 367, 326, 4},
    {Field::kRaw, 372, 330, 10}, {Field::kRaw, 382, 340, 10}, {Field::kRaw, 392, 350, 34},
    {Field::kRaw, 426, 384, 128}, {Field::kRaw, 554, 512, 3072},
    {Field::kNumber16, 3626, 3584, 16}, {Field::kNumber16, 3658, 3728, 16}, {Field::kNumber24, 3692, 3872, 16},
    {Field::kRaw, 3769, 3920, 166}, {Field::kNumber24, 3936, 4096}, {Field::kNumber24, 3940, 4099, 1024},
};
// clang-format on

constexpr size_t kModelNameOffset = 132;
constexpr size_t kProductionNumberOffset = 260;
constexpr size_t kYearOffset = 326;

// For an image without a NUL, in which every text fills its field.
std::vector<uint8_t> ExpectedRecord(const FlashInfoImage& image) {
  std::vector<uint8_t> record(8044);
  for (const Field& field : kFields) {
    const uint8_t* from = &image[field.image];
    uint8_t* to = &record[field.record];
    if (field.form == Field::kText) *to++ = field.count;
    const auto [read, written] = field.form == Field::kNumber24   ? std::pair(3, 4)
                                 : field.form == Field::kNumber16 ? std::pair(2, 2)
                                                                  : std::pair(1, 1);
    for (size_t i = 0; i < field.count; ++i, from += read, to += written) {
      std::reverse_copy(from, from + read, to);
    }
  }
  return record;
}

void Put(FlashInfoImage& image, size_t offset, std::string_view text) {
  std::ranges::copy(text, image.begin() + offset);
}

TEST(FlashImage, EveryFieldReachesItsOffsetAndAllElseIsZero) {
  FlashInfoImage image;
  std::minstd_rand random;
  std::ranges::generate(image, [&] { return 1 + random() % 255; });
  image[kYearOffset] = '2';

  const CardInfoRecord record = DecodeFlashInfo(image);
  std::vector<uint8_t> bytes(sizeof record);
  std::memcpy(bytes.data(), &record, sizeof record);
  EXPECT_EQ(bytes, ExpectedRecord(image));
}

TEST(FlashImage, ATextEndsAtItsFirstNulAndKeepsItsBlanks) {
  FlashInfoImage image{};
  Put(image, kModelNameOffset, {"fennPCI \0junk", 13});
  EXPECT_EQ(DecodeFlashHead(image).modelName.View(), "fennPCI ");
}

TEST(FlashImage, ATwoDigitYearGetsItsCentury) {
  for (const auto& [stored, decoded] :
       {std::pair{"98", "1998"}, {"05", "2005"}, {"2004", "2004"}, {"1999", "1999"}}) {
    FlashInfoImage image{};
    Put(image, kYearOffset, stored);
    EXPECT_EQ(DecodeFlashHead(image).purchaseYear.View(), decoded);
  }
}

TEST(FlashImage, OneProductionRunGetsAnotherModelName) {
  for (const auto& [number, model] :
       {std::pair{"#2001-Z06-1034-1-02", "fennPCI/16/20/B"}, {"2001-Z06-1034-1-03", "fennPCI"}}) {
    FlashInfoImage image{};
    Put(image, kModelNameOffset, "fennPCI");
    Put(image, kProductionNumberOffset, number);
    CardInfoHead info = DecodeFlashHead(image);
    CorrectModelName(info);
    EXPECT_EQ(info.modelName.View(), model);
  }
}

TEST(CardInfo, OnlyTheTwoExactTervanoNamesGetTheirKernel) {
  for (const auto& [model, file] : {std::pair{"TERVANO/PCI", "KX9TERVANO.ZPCI"},
                                    {"TERVANO/USB", "KX9TERVANO.ZPCI"},
                                    {"TERVANO/PCI ", "KX9KRNL.ZPCI"},
                                    {"fennPCI", "KX9KRNL.ZPCI"}}) {
    CardInfoHead info{};
    info.modelName.Assign(model);
    EXPECT_STREQ(KernelFileName(info), file) << model;
  }
}

TEST(CardInfo, ExtensionsAreCountedFromTheLowBitOfTheFirstByte) {
  CardInfoHead info{.extensionBits = {0, 0x01, 0, 0, 0, 0, 0, 0, 0, 0x80}, .opaque392 = {0xFF}};
  std::vector<int> found;
  for (int bit = -8; bit < 96; ++bit) {
    if (info.HasExtension(bit)) found.push_back(bit);
  }
  EXPECT_THAT(found, testing::ElementsAre(8, 79));
  EXPECT_EQ(GetExtensionName(18), "32Bit Z\xE4hler");
  EXPECT_EQ(GetExtensionName(7), "");
  EXPECT_EQ(GetExtensionName(80), "");
}

}  // namespace
}  // namespace kx9
