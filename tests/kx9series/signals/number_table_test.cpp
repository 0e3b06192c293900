// Reading a text file of numbers in columns.
#include "kx9series/signals/number_table.h"

#include <gtest/gtest.h>

#include <map>

#include "sim/windows/host_folder.h"

namespace kx9::driver {
namespace {

// Reads small text files into a table of two columns and compares the whole table, so that a
// number stored in the wrong place is noticed as well as a missing one. The table is filled with
// this value beforehand, which none of the files contains.
constexpr float kUntouched = -99;

TEST(NumberTable, StoresColumnsUpToTheFirstFaultAndNothingElse) {
  // Column two begins at index 4097. A number counts only with a tab behind it, so the bare 2 ends
  // the reading while the 1 before it stays stored. The unfinished 7 behind two full columns is
  // passed over, but a third number closed by a tab is a fault. 1e39 is too large for a float.
  const struct {
    const char* text;
    bool read;
    std::map<size_t, float> stored;
  } cases[] = {
      {"", true, {}},
      {"1.5\t2,5\t7\r\n-3\t4e2\t", true, {{0, 1.5}, {1, -3}, {4097, 2.5}, {4098, 400}}},
      {"1\t\n2\n3\t\n", false, {{0, 1}}},
      {"1\tvolts\t", false, {{0, 1}}},
      {"1\t\t", false, {{0, 1}}},
      {"1e39\t", false, {}},
      {"1\t2\t3\t", false, {{0, 1}, {4097, 2}}},
  };
  sim::HostFolder folder;
  for (const auto& [text, read, stored] : cases) {
    SCOPED_TRACE(text);
    std::vector<float> table(2 * 4097, kUntouched);
    std::vector<float> expected = table;
    for (const auto& [index, number] : stored) expected[index] = number;

    EXPECT_EQ(ReadNumberTable(folder.Write("table.txt", text), table), read);
    EXPECT_EQ(table, expected);
  }
}

TEST(NumberTable, ALongColumnDoesNotRunIntoTheNext) {
  sim::HostFolder folder;
  std::string text;
  // The last line would land on index 4097, the first place of the second column.
  for (int line = 0; line < 4098; ++line) text += "1\t\n";
  std::vector<float> table(2 * 4097, kUntouched);

  EXPECT_FALSE(ReadNumberTable(folder.Write("table.txt", text), table));
  EXPECT_EQ(table[4095], 1);
  EXPECT_EQ(table[4097], kUntouched);
  EXPECT_FALSE(ReadNumberTable(folder.Path("missing.txt"), table));
}

}  // namespace
}  // namespace kx9::driver
