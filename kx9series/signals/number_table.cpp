/*
 * Reads lines of TAB-terminated numbers into a table stored column by column. Each line's number
 * is its row, and StoreLine steps from column to column by the stride.
 */
#include "kx9series/signals/number_table.h"

#include <cmath>
#include <limits>

#include "common/number_text.h"
#include "common/text.h"
#include "common/win32/file.h"

namespace kx9::driver {
namespace {

bool StoreLine(std::string_view line, size_t row, std::span<float> table) {
  size_t tab = line.find('\t');
  // Row 4097 would land on the first row of the next column.
  if (tab == std::string_view::npos || row >= kNumberTableStride) return false;

  // In row 3, the fields of "1\t2\t" go to indexes 3 and 4100.
  for (size_t index = row; tab != std::string_view::npos; index += kNumberTableStride) {
    const std::optional<double> number = ParseNumber(line.substr(0, tab));
    // Converting a double beyond float's range would be undefined.
    if (!number || std::abs(*number) > std::numeric_limits<float>::max()) return false;
    if (index >= table.size()) return false;
    table[index] = static_cast<float>(*number);

    line.remove_prefix(tab + 1);
    tab = line.find('\t');
  }
  return true;
}

}  // namespace

bool ReadNumberTable(const std::string& fileName, std::span<float> table) {
  const std::optional<std::string> text = ReadWholeFile(fileName);
  if (!text) return false;

  size_t row = 0;
  for (const std::string_view line : SplitLines(*text)) {
    if (!StoreLine(line, row++, table)) return false;
  }
  return true;
}

}  // namespace kx9::driver
