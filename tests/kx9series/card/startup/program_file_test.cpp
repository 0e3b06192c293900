// Reading DSP program files.
#include "kx9series/card/startup/program_file.h"

#include <gmock/gmock.h>

namespace kx9::driver {
namespace {

using testing::_;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;
using testing::Optional;

TEST(ProgramFile, IgnoresBlanksCaseAndBlankLinesAtTheEnd) {
  EXPECT_THAT(ParseProgramFile(" 0 2\r\np 1 00\r\nab CD ef\r\n000001\r\n"
                               "1\nX2\n3\n1\ny3\n4\n0\nE4\n1\nL5\n6\n\r\n  \r\n"),
              Optional(ElementsAre(FieldsAre(2, MemorySpace::kP, 0x100, ElementsAre(0xABCDEF, 1)),
                                   FieldsAre(1, MemorySpace::kX, 2, ElementsAre(3)),
                                   FieldsAre(1, MemorySpace::kY, 3, ElementsAre(4)),
                                   FieldsAre(0, MemorySpace::kE, 4, IsEmpty()),
                                   FieldsAre(1, MemorySpace::kUnknown, 5, ElementsAre(6)))));
}

TEST(ProgramFile, ARecordThatIsNeverSentMayEndEarly) {
  EXPECT_THAT(ParseProgramFile("3\nP0\n1\n\n2\nPFF000000\nend\n1\nP7\n8\n"),
              Optional(ElementsAre(FieldsAre(3, _, 0, _), FieldsAre(2, _, 0xFF000000, _),
                                   FieldsAre(1, _, 7, ElementsAre(8)))));
}

TEST(ProgramFile, RefusesABrokenText) {
  for (const char* text : {
           "2\nP100\n1\n",                // The file ends inside a record.
           "2\nP100\n1\n\n1\nP200\n1\n",  // An empty word line.
           "1\nP100\nxyz\n",              // A word that is not hexadecimal,
           "g\nP100\n1\n",                // a count,
           "1\nP10g\n1\n",                // an address.
           "1\nP\n1\n",                   // No address.
           "1\n",                         // No address line.
           "-1\nP100\n",                  // A negative count.
           "1\nP100\n100000000\n",        // More than 32 bits.
           "1\nP100\n1\n\n1\nP200\n1\n",  // An empty count line.
       }) {
    EXPECT_EQ(ParseProgramFile(text), std::nullopt) << text;
  }
}

TEST(ProgramFile, ARecordHoldsAtMost65533Words) {
  std::string words;
  for (int i = 0; i < 65'533; ++i) words += "0\n";
  EXPECT_TRUE(ParseProgramFile("FFFD\nP100\n" + words));
  EXPECT_FALSE(ParseProgramFile("FFFE\nP100\n0\n" + words));
}

}  // namespace
}  // namespace kx9::driver
