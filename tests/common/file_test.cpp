// What a name from outside may and may not reach.

#include "common/win32/file.h"

#include <gtest/gtest.h>

namespace kx9 {
namespace {

TEST(Files, ANameStaysInItsFolderUnlessItNamesARootADriveOrAParent) {
  for (const char* name : {"", "a.R32", "Lauf 1..3.R32", "..a", R"(werte\a.R32)", R"(.\a)"}) {
    EXPECT_TRUE(StaysInFolder(name)) << name;
  }
  for (const char* name : {"..", R"(..\a)", "b/../../a", R"(.. \a)", R"(\a)", "/a", "C:a",
                           R"(\\server\share\a)", "a:stream"}) {
    EXPECT_FALSE(StaysInFolder(name)) << name;
  }
}

TEST(Files, ADeviceIsNoFile) { EXPECT_FALSE(CreateFileForWriting("NUL.I32")); }

}  // namespace
}  // namespace kx9
