// What a name from outside may and may not reach.

#include "common/win32/file.h"

#include <gmock/gmock.h>

#include "sim/windows/file_refusal.h"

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

TEST(Files, ADeviceHasItsNameInEveryFolderAndWithAnyExtension) {
  for (const char* path : {"NUL", "nul.I32", R"(C:\Messdaten\COM1.I32)", "werte/Lpt9.tar.gz",
                           "AUX .x", "con:", "C:prn"}) {
    EXPECT_TRUE(NamesDevice(path)) << path;
  }
  for (const char* path :
       {"", "NULL.I32", "COM10", "COM0", "LPT", "CONSOLE", R"(CON\a.I32)", "a.CON"}) {
    EXPECT_FALSE(NamesDevice(path)) << path;
  }
}

// Making a folder of that name would reach the device, so none is made on the way either.
TEST(Files, AStepOfADevicesNameAnywhereInAPathLeadsToTheDevice) {
  for (const char* path : {R"(COM1\x)", "a/nul/b", R"(C:\werte\Aux .y\z.I32)", "C:prn\\a"}) {
    EXPECT_TRUE(PassesDevice(path)) << path;
  }
  for (const char* path : {"", R"(NULL\x)", R"(a\CON1\b)", "COM10/x", R"(x.CON\y)", "C:\\"}) {
    EXPECT_FALSE(PassesDevice(path)) << path;
  }

  const sim::FileRefusal refusal(GetModuleHandleA(nullptr));
  CreateFoldersOf(R"(C:\werte\LPT1\a\b.I32)");
  EXPECT_THAT(refusal.triedPaths, testing::ElementsAre("C:", R"(C:\werte)"));
}

// Opening a port or a printer may already act on it.
TEST(Files, ADeviceIsNoFileAndIsNotEvenOpened) {
  const sim::FileRefusal refusal(GetModuleHandleA(nullptr));
  EXPECT_FALSE(CreateFileForWriting("NUL.I32"));
  EXPECT_FALSE(OpenFileForReading(R"(C:\werte\com1)"));
  EXPECT_FALSE(ReadWholeFile("lpt2.txt"));
  EXPECT_THAT(refusal.triedPaths, testing::IsEmpty());
}

}  // namespace
}  // namespace kx9
