/*
 * Makes damaged text, records and files out of sound samples. Text is split into lines, which are
 * lost, repeated, exchanged or changed, and the joined result may then go through the byte damage
 * as well; records get extreme values written over them in place. One method sets the number of
 * blows and gives zero for a harmless temper, so that samples then come out unchanged. All chance
 * comes from one seeded generator, so a draw that is added, dropped or moved changes the case a
 * seed stands for.
 */
#include "tests/system/mutation/mutator.h"

#include <algorithm>
#include <limits>

#include "common/text.h"

namespace kx9::sim {
namespace {

using namespace std::string_view_literals;

// clang-format off
constexpr std::string_view kExtremeNumbers[] = {
    "", " ", "-", "-1", "-2", "-0", "15", "16", "24", "31", "32", "33", "63", "64", "65", "100",
    "255", "256", "4095", "4096", "4097", "32768", "65533", "65536", "1000000", "16777216",
    "2147483647", "2147483648", "-2147483647", "-2147483648", "4294967295", "4294967296",
    "9223372036854775808", "99999999999999999999999999999999999999999", "FFFF", "FFFFFF",
    "FF000000", "FFFFFFFF", "$7FFFFFFF", "0x", "0,5", "-0.5", "1,2,3", ".", "1E", "1E38", "-1E39",
    "1E308", "-1E308", "1E999", "1E-45", "1E-320", "1E2147483647", "1E-2147483648", "NAN", "INF",
    "%s%n", "\0"sv};

// Many lie on or beside a power of two, where a check that is off by one gives way. INT32_MIN has
// no positive counterpart, so code that negates it overflows.
constexpr int32_t kExtremeIntegers[] = {
    -1, -2, 15, 16, 24, 31, 32, 33, 63, 64, 65, 100, 255, 256, 4096, 65535, 65536, 1 << 20,
    1 << 24, INT32_MAX - 1, INT32_MAX, INT32_MIN, INT32_MIN + 1};
// clang-format on

constexpr uint8_t kExtremeBytes[] = {0, 1, 2, 3, 9, 10, 13, 26, 32, 33, 64, 65, 127, 128, 254, 255};

// -3e9 does not fit a signed 32-bit integer, nor 1e19 a signed 64-bit one, which ends near
// 9.22e18. NaN makes every ordered comparison false, so a check for "too small or too large" lets
// it through.
template <typename Real, typename Limits = std::numeric_limits<Real>>
constexpr Real kExtremeReals[] = {0,
                                  -1,
                                  1e-9,
                                  1e9,
                                  -3e9,
                                  1e19,
                                  Limits::denorm_min(),
                                  Limits::max(),
                                  Limits::lowest(),
                                  Limits::infinity(),
                                  -Limits::infinity(),
                                  Limits::quiet_NaN()};

// The small numbers are the flags and choices, and those just outside their lists.
constexpr size_t kSmallNumbers = 12;

// More than any table has rows, and than a length byte can count.
constexpr size_t kManyLines = 4200;
constexpr size_t kLongItem = 300;

// A blank is no end, so "-5 -2.5" is one item.
constexpr char kItemEnds[] = "=|,\t\r\n";

// Each keeps its line end.
std::vector<std::string> LinesOf(std::string_view text) {
  std::vector<std::string> lines;
  while (!text.empty()) {
    // Without a line end, find gives npos and the minimum takes the rest: "a\nbc" becomes "a\n"
    // and "bc".
    const size_t length = std::min(text.find('\n'), text.size() - 1) + 1;
    lines.emplace_back(text.substr(0, length));
    text.remove_prefix(length);
  }
  return lines;
}

// Of a line that begins with a key, the key is no item.
std::vector<Region> ItemsOf(std::string_view line) {
  std::vector<Region> items;
  // Without a '=', npos + 1 wraps to 0 and the items start with the line. "A=1,2\r\n" gives {2, 1}
  // and {4, 1}.
  size_t at = line.find('=') + 1;
  // The body runs at least once, so even an empty line has one item, of size 0, and callers may
  // draw from the list.
  do {
    const size_t end = std::min(line.find_first_of(kItemEnds, at), line.size());
    items.push_back({at, end - at});
    at = end + 1;
  } while (at < line.size() && line[at] != '\r' && line[at] != '\n');
  return items;
}

}  // namespace

// Mostly few, so that a reader gets past the first of them.
size_t Mutator::Blows() {
  // The inner draw picks a range of 1, 2, 4, 8, 16 or 32, so there are 1 to 32 blows, and just one
  // in about a third of the cases.
  return temper_ == Temper::kHarmless ? 0 : 1 + Below(size_t{1} << Below(6));
}

// Two draws favour the front: for a limit of 4, the result is 0 in about 52 of 100 cases and 3 in
// about 6. The limit must not be 0.
size_t Mutator::EarlyBelow(size_t limit) { return Below(1 + Below(limit)); }

void Mutator::ReplaceItem(std::string& line, std::string_view replacement) {
  const std::vector<Region> items = ItemsOf(line);
  const Region item = items[EarlyBelow(items.size())];
  line.replace(item.offset, item.size, replacement);
}

// Needs at least one line, as Below divides by the count. Of 16 outcomes, the last six put in an
// extreme number.
void Mutator::DamageLines(std::vector<std::string>& lines,
                          std::span<const std::string_view> words) {
  const auto at = lines.begin() + Below(lines.size());
  const std::string line = *at;
  switch (Below(16)) {
    case 0: lines.erase(at); break;
    case 1: lines.insert(at, OneIn(20) ? kManyLines : 1, line); break;
    case 2: std::swap(*at, lines[Below(lines.size())]); break;
    // A shortened line loses its line end too, so the next line is joined to it. The + 1 allows
    // the full length, and keeps the limit above 0 for a line that is already empty.
    case 3: at->resize(Below(line.size() + 1)); break;
    case 4: ReplaceItem(*at, std::string(kLongItem, Pick("09x|\t, "sv))); break;
    case 5:
    case 6: ReplaceItem(*at, words.empty() ? "x" : Pick(words)); break;
    case 7:
    case 8:
    case 9: ReplaceItem(*at, Concat(Below(kSmallNumbers))); break;
    default: ReplaceItem(*at, Pick(kExtremeNumbers));
  }
}

std::string Mutator::DamageText(std::string text, std::span<const std::string_view> words) {
  std::vector<std::string> lines = LinesOf(text);
  // Blows may erase the last line, and then there is nothing left to draw from.
  for (size_t blows = Blows(); blows > 0 && !lines.empty(); --blows) DamageLines(lines, words);

  text.clear();
  for (const std::string& line : lines) text += line;
  return OneIn(5) ? DamageFile(std::move(text)) : text;
}

std::string Mutator::ExtremeField() {
  switch (Below(8)) {
    // The cast keeps the field at four bytes where the generator's result type is wider.
    case 0: return BytesOf(static_cast<uint32_t>(random_()));
    case 1: return BytesOf(Pick(kExtremeBytes));
    case 2: return BytesOf(Pick(kExtremeReals<float>));
    case 3: return BytesOf(Pick(kExtremeReals<double>));
    case 4:
    case 5: return BytesOf(static_cast<int32_t>(Below(kSmallNumbers)));
    default: return BytesOf(Pick(kExtremeIntegers));
  }
}

std::string Mutator::DamageFields(std::string bytes, std::span<const Region> regions) {
  for (size_t blows = Blows(); blows > 0; --blows) {
    const Region region = OneIn(10) ? Region{0, bytes.size()} : Pick(regions);
    const std::string field = ExtremeField();
    // A byte may go anywhere, while wider fields, doubles included, go to multiples of four.
    const size_t alignment = std::min(field.size(), sizeof(int32_t));
    // Rounds down within the region, not the record: with offset 48 and a draw of 7, a four-byte
    // field lands at 48 + 4 = 52. So a region has to begin where a field begins.
    const size_t at = region.offset + Below(region.size) / alignment * alignment;
    // A field that reaches past the end is cut off there, which keeps the length. A region outside
    // the record makes at() throw, and so fails the test.
    field.copy(&bytes.at(at), bytes.size() - at);
  }
  return bytes;
}

std::string Mutator::DamageFile(std::string bytes) {
  // A quarter of the usual blows, rounded up: 1 to 4 become 1, 32 become 8, and 0 stays 0.
  for (size_t blows = (Blows() + 3) / 4; blows > 0 && !bytes.empty(); --blows) {
    const size_t at = EarlyBelow(bytes.size());
    switch (Below(5)) {
      case 0: bytes[at] ^= static_cast<char>(1 << Below(8)); break;
      case 1: bytes[at] = Pick(kExtremeBytes); break;
      case 2: bytes.insert(at, ExtremeField()); break;
      case 3: bytes.erase(at, 1 + Below(16)); break;
      // Drops at + 1 bytes. As small offsets are favoured, the cut is mostly short, but the
      // largest one leaves nothing.
      default: bytes.resize(bytes.size() - 1 - at);
    }
  }
  return bytes;
}

}  // namespace kx9::sim
