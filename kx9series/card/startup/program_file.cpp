#include "kx9series/card/startup/program_file.h"

#include <charconv>
#include <span>
#include <string>

#include "common/text.h"

namespace kx9::driver {
namespace {

using Lines = std::span<const std::string_view>;

constexpr uint32_t kLongestRecord = 65'533;

// Beyond the end of the file, lines are empty.
std::string_view TakeLine(Lines& lines) {
  if (lines.empty()) return {};
  const std::string_view line = lines.front();
  lines = lines.subspan(1);
  return line;
}

// Blanks are ignored wherever they stand.
std::optional<uint32_t> ParseHex(std::string_view text) {
  std::string digits(text);
  std::erase(digits, ' ');
  const char* const end = digits.data() + digits.size();
  uint32_t value = 0;
  const auto [stop, error] = std::from_chars(digits.data(), end, value, 16);
  if (error != std::errc() || stop != end) return std::nullopt;
  return value;
}

MemorySpace SpaceOf(char letter) {
  switch (letter) {
    case 'P':
    case 'p': return MemorySpace::kP;
    case 'X':
    case 'x': return MemorySpace::kX;
    case 'Y':
    case 'y': return MemorySpace::kY;
    case 'E':
    case 'e': return MemorySpace::kE;
    default: return MemorySpace::kUnknown;
  }
}

std::optional<ProgramRecord> TakeRecord(Lines& lines) {
  const std::optional<uint32_t> count = ParseHex(TakeLine(lines));
  const std::string_view addressLine = TakeLine(lines);
  if (!count || *count > kLongestRecord || addressLine.empty()) return std::nullopt;
  const std::optional<uint32_t> address = ParseHex(addressLine.substr(1));
  if (!address) return std::nullopt;

  ProgramRecord record{.count = static_cast<int32_t>(*count),
                       .space = SpaceOf(addressLine.front()),
                       .address = *address};
  while (record.words.size() < *count) {
    const std::optional<uint32_t> word = ParseHex(TakeLine(lines));
    if (!word) break;
    record.words.push_back(static_cast<DspWord>(*word));
  }
  if (record.IsSendable() && record.words.size() < *count) return std::nullopt;
  return record;
}

}  // namespace

std::optional<std::vector<ProgramRecord>> ParseProgramFile(std::string_view text) {
  std::vector<std::string_view> allLines = SplitLines(text);
  while (!allLines.empty() && TrimBlanks(allLines.back()).empty()) allLines.pop_back();

  std::vector<ProgramRecord> records;
  for (Lines lines = allLines; !lines.empty();) {
    std::optional<ProgramRecord> record = TakeRecord(lines);
    if (!record) return std::nullopt;
    records.push_back(std::move(*record));
  }
  return records;
}

}  // namespace kx9::driver
