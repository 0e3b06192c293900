/*
 * Parses the header text of a DIAdem data set into one item per channel. DatHeaderRead looks for a
 * begin mark, then hands the lines up to the end mark to ReadKeyLine. That finds the key's row in
 * kHeaderKeys and stores the text through the row's member pointer. One unsuitable number discards
 * the channels already read as well.
 */
#include "kx9series/signals/dat_header.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <variant>

#include "common/number_text.h"
#include "common/text.h"
#include "common/win32/file.h"
#include "kx9series/signals/text_encoding.h"

namespace kx9::driver {
namespace {

constexpr size_t kShortestHeader = 4;
constexpr int32_t kFactorKey = 241;

constexpr std::pair<std::string_view, int32_t> kValueSizes[] = {
    {"INT16", 2},  {"WORD16", 2}, {"TWOC16", 2},   {"INT32", 4},
    {"WORD32", 4}, {"REAL32", 4}, {"MSREAL32", 4}, {"REAL64", 8},
};

// The type of the member pointer also selects the overload of Store, so a new key of these three
// types needs only a new row.
struct HeaderKey {
  int32_t key;
  std::variant<std::string TDATItem::*, int32_t TDATItem::*, double TDATItem::*> field;
};

constexpr HeaderKey kHeaderKeys[] = {
    {200, &TDATItem::name},
    {201, &TDATItem::comment},
    {202, &TDATItem::unit},
    {210, &TDATItem::channelType},
    {211, &TDATItem::fileName},
    {213, &TDATItem::storage},
    {214, &TDATItem::dataType},
    {215, &TDATItem::mask},
    {220, &TDATItem::valueCount},
    {221, &TDATItem::firstValuePosition},
    {222, &TDATItem::valuesPerRecord},
    {240, &TDATItem::offset},
    {kFactorKey, &TDATItem::factor},
};

// A number that is left out keeps its default; one that is unreadable must not pass for it.
template <typename Number>
bool StoreNumber(std::optional<Number> number, std::string_view text, Number& field) {
  field = number.value_or(field);
  return number || TrimBlanks(text).empty();
}

bool Store(std::string_view text, std::string& field) {
  field = text;
  return true;
}

bool Store(std::string_view text, int32_t& field) {
  return StoreNumber(ParseInteger(text), text, field);
}

bool Store(std::string_view text, double& field) {
  return StoreNumber(ParseNumber(text), text, field);
}

// Needs an 'E' in the text. "1.5E-3" splits into 1.5 and -3 and gives 0.0015, rounded to float. An
// unreadable mantissa counts as 0 and an unreadable exponent as 0, so this path does not reject
// the header.
float ReadExponentForm(std::string_view text) {
  const size_t mark = text.find('E');
  const double mantissa = ParseNumber(text.substr(0, mark)).value_or(0);
  return static_cast<float>(mantissa *
                            std::pow(10.0, ParseInteger(text.substr(mark + 1)).value_or(0)));
}

// A line is a key, a comma and the value. False when the value does not suit the key.
bool ReadKeyLine(std::string_view line, TDATItem& item) {
  const size_t comma = line.find(',');
  const auto* row = std::ranges::find(kHeaderKeys, ReadLeadingInteger(line), &HeaderKey::key);
  // Lines without a comma and keys that are not in the table are skipped and count as success.
  if (comma == std::string_view::npos || row == std::end(kHeaderKeys)) return true;

  // Only the first comma separates, so "201,a,b" gives the comment "a,b".
  const std::string_view value = line.substr(comma + 1);
  if (row->key == kFactorKey && Contains(value, "E")) {
    item.factor = ReadExponentForm(value);
    return true;
  }
  return std::visit([&](auto field) { return Store(value, item.*field); }, row->field);
}

}  // namespace

// The type name must match exactly, including its letter case.
int32_t TDATItem::ValueSize() const {
  for (const auto& [type, size] : kValueSizes) {
    if (type == dataType) return size;
  }
  return 0;
}

std::optional<TDATItems> DatHeaderRead(const std::string& path) {
  const std::optional<std::string> content = ReadWholeFile(path);
  if (!content || content->size() < kShortestHeader) return std::nullopt;

  TDATItems items;
  std::optional<TDATItem> item;
  for (const std::string& line : DecodeLines(*content)) {
    if (!item) {
      if (line == "#BEGINCHANNELHEADER") item.emplace();
    } else if (line == "#ENDCHANNELHEADER") {
      // An item is kept only once its end mark is reached; a block that the file breaks off is
      // dropped.
      items.push_back(std::move(*item));
      item.reset();
    } else if (!ReadKeyLine(line, *item)) {
      return std::nullopt;
    }
  }
  // A readable file without any channel block gives an empty list, not nothing.
  return items;
}

}  // namespace kx9::driver
