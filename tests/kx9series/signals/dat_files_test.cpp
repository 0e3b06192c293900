// Reading the header and the value files of a DIAdem data set.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "kx9series/signals/dat_header.h"
#include "kx9series/signals/dat_values.h"
#include "sim/windows/system.h"

namespace kx9::driver {
namespace {

using namespace std::string_view_literals;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;
using testing::Optional;

// Writes small data set files into a simulated host folder and checks what the driver reads from
// them. DatHeaderRead turns the header into one item for each finished channel block.
// DatChannelRead takes such an item and the path of a value file, picks one column out of its
// records and converts it to converter steps, 2^20 of them for 20 V. Input that cannot be used
// yields no result instead of a partial one. Bytes lays numbers out as they stand in memory, which
// is how the binary value files hold them.
template <typename Value>
std::string Bytes(std::initializer_list<Value> values) {
  return {reinterpret_cast<const char*>(values.begin()), values.size() * sizeof(Value)};
}

class DatFiles : public testing::Test {
 protected:
  std::optional<TDATItems> Header(std::string_view content) {
    return DatHeaderRead(system_.hostFolder.Write("set.dat", content));
  }
  // The name is passed in because its extension takes part in choosing the number format.
  std::optional<Waveform> Values(const char* name, std::string_view content, const TDATItem& item) {
    return DatChannelRead(system_.hostFolder.Write(name, content), item);
  }

  sim::System system_;
};

TEST_F(DatFiles, HeaderGivesEachFinishedBlockItsKeysOrDefaults) {
  // Covers the lenient side of the reader: a line before the first block is ignored, only the
  // first comma separates key and text, a space before a key is allowed, and a repeated begin line
  // continues the open block. An empty 215 keeps its default of 65535, and 0,1 is read with a
  // decimal comma. The last block never ends and is dropped.
  const auto items = Header(
      "200,outside\r\n#BEGINCHANNELHEADER\r\n200,Weg, links\r\n201,c\r\n202,mm\r\n210,IMPLICIT\r\n"
      "211,set.I16\r\n213,BLOCK\r\n214,INT16\r\n215,4095\r\n 220,1000\r\n221,2\r\n222,3\r\n"
      "#BEGINCHANNELHEADER\r\n240,-0.5\r\n241,2.5E-2\r\n250,x\r\n#ENDCHANNELHEADER\r\n"
      "#BEGINCHANNELHEADER\n215,\n241,0,1\n#ENDCHANNELHEADER\n#BEGINCHANNELHEADER\n200,cut");
  ASSERT_THAT(items, Optional(ElementsAre(
                         FieldsAre("Weg, links", "c", "mm", "IMPLICIT", "set.I16", "BLOCK", "INT16",
                                   4095, 1000, 2, 3, -0.5, 0.025f),
                         FieldsAre("n/a", "", "", "", "", "", "REAL32", 65535, 0, 0, 1, 0, 0.1))));
  EXPECT_TRUE(items->front().IsImplicit() && items->front().IsBlockStorage());
}

TEST_F(DatFiles, WideHeaderUsesOnlyLinesThatEnd) {
  // UTF-16 text in which the lines end in four different ways. The final end mark has no line end
  // behind it, so the second block does not count as finished.
  const auto wide =
      u"\uFEFFDIAEXTENDED\r\n#BEGINCHANNELHEADER\r200,Höhe\u2028#ENDCHANNELHEADER\n"
      u"#BEGINCHANNELHEADER\r\n#ENDCHANNELHEADER"sv;
  EXPECT_THAT(Header({reinterpret_cast<const char*>(wide.data()), 2 * wide.size()}),
              Optional(ElementsAre(testing::Field(&TDATItem::name, "Höhe"))));
}

TEST_F(DatFiles, UnusableHeaderGivesNoList) {
  EXPECT_FALSE(DatHeaderRead(system_.hostFolder.Path("missing.dat")));
  EXPECT_FALSE(Header("abc"));
  // One number that cannot be read discards the whole list.
  EXPECT_FALSE(Header("#BEGINCHANNELHEADER\n240,five\n#ENDCHANNELHEADER\n"));
}

TEST_F(DatFiles, FileNameChoosesTheFormatOfAColumn) {
  // Positions count from 1, so the second value of each record of two is taken and the nines are
  // passed over.
  TDATItem item{.valueCount = 2, .firstValuePosition = 2, .valuesPerRecord = 2};
  // 2.5 V is 2.5 * 2^20 / 20 = 131072 steps, and -12 V is held at the lowest step.
  EXPECT_THAT(Values("a.R32", Bytes({9.f, 2.5f, 9.f, -12.f}), item),
              Optional(ElementsAre(131072, -524288)));
  // The item's data type has not been changed since the line above, so the extension alone selects
  // 8-byte numbers, in lower case as well.
  EXPECT_THAT(Values("a.r64", Bytes({9.0, -2.5, 9.0, 1e300}), item),
              Optional(ElementsAre(-131072, 524287)));

  // -32768 is read without its sign.
  item.dataType = "INT16";
  item.factor = 5.0 / 32768;
  item.offset = -2.5;
  EXPECT_THAT(Values("a.I16", Bytes<int16_t>({9, 0, 9, -32768}), item),
              Optional(ElementsAre(-131072, 131072)));
  item.dataType = "INT32";
  // Only the low 16 bits enter the result: 0x70000 counts as 0 and gives -2.5 V, 0x74000 counts as
  // 16384 and gives 2.5 - 2.5 = 0 V.
  EXPECT_THAT(Values("a.I32", Bytes({9, 0x70000, 9, 0x74000}), item),
              Optional(ElementsAre(-131072, 0)));
}

TEST_F(DatFiles, ALongFileKeepsItsColumnFromPieceToPiece) {
  constexpr int32_t kCount = 20'000;
  std::string content;
  Waveform expected;
  for (int32_t i = 0; i < kCount; ++i) {
    // A record has 12 bytes, so a piece whose size is a power of two ends inside a record. The
    // value converts back to exactly i, which makes a slip of the column visible.
    content += Bytes({9.f, 9.f, i * 20.f / (1 << 20)});
    expected.push_back(i);
  }
  EXPECT_EQ(Values("a.R32", content,
                   {.valueCount = kCount, .firstValuePosition = 3, .valuesPerRecord = 3}),
            expected);
}

TEST_F(DatFiles, AHeaderThatPromisesTooMuchGivesNoValues) {
  // Against a file of two numbers: too many values, a negative count, position 0, a position
  // beyond the record's single value, and an unknown type. A record of 2^30 values of 4 bytes has
  // 2^32 bytes, which would wrap to 0 in 32 bits.
  const TDATItem items[] = {
      {.valueCount = 3, .firstValuePosition = 1},
      {.valueCount = INT32_MAX, .firstValuePosition = 1},
      {.valueCount = -1, .firstValuePosition = 1},
      {.valueCount = 1, .firstValuePosition = 0},
      {.valueCount = 1, .firstValuePosition = 2},
      {.valueCount = 1, .firstValuePosition = 1, .valuesPerRecord = 1 << 30},
      {.dataType = "ASCII", .valueCount = 1, .firstValuePosition = 1},
  };
  for (const TDATItem& item : items) EXPECT_FALSE(Values("a.I32", Bytes({1, 2}), item));
  // A header that does not fit its file is refused silently; only the file that cannot be opened,
  // below, brings up a message.
  EXPECT_THAT(system_.messageBoxes.Texts(), IsEmpty());

  const std::string missing = system_.hostFolder.Path("missing.R32");
  EXPECT_FALSE(Values("a.I32", "123456", items[0]));
  EXPECT_FALSE(DatChannelRead(missing, items[0]));
  EXPECT_THAT(system_.messageBoxes.Texts(),
              ElementsAre("Exception", "Datei " + missing + " konnte nicht geöffnet werden!"));
}

}  // namespace
}  // namespace kx9::driver
