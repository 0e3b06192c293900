#include "kx9series/config/configuration_text.h"

#include <algorithm>
#include <map>

#include "common/short_string.h"
#include "common/text.h"
#include "common/win32/global_memory.h"
#include "kx9series/config/text_keys.h"
#include "kx9series/settings/setup_values.h"

namespace kx9::driver {
namespace {

constexpr std::string_view kLineEnd = "\r\n";
constexpr char kItemEnd = '|';
constexpr size_t kNotFound = std::string_view::npos;
constexpr std::string_view kBrokenName = "---";

// DIAdem may count on this much room, however short the text.
constexpr size_t kTextBlockSize = 1'000'001;

SettingPlace PlaceOf(const ConfigSubject& subject) {
  const std::string_view typeName = FieldText(subject.typeName);
  return {.board = FindBoardIndex(FieldText(subject.boardName)),
          .inputKind = InputKindOfHandle(typeName),
          .outputKind = OutputKindOfHandle(typeName)};
}

int32_t ListLength(ConfigKind kind, int board) {
  const CardSetupValues& setup = CardSetup(board);
  return kind == ConfigKind::kInputType ? setup.inputChannelCount : setup.outputChannelCount;
}

// A file name that would break its line or its list.
bool BreaksText(const TextKey& key, const SettingPlace& place) {
  return key.form.isText &&
         AsText(key.field.get(place)).find_first_of(key.isList ? "\r\n|" : "\r\n") != kNotFound;
}

std::string ValueText(const TextKey& key, const SettingPlace& place) {
  return key.form.write(BreaksText(key, place) ? SettingValue(kBrokenName) : key.field.get(place));
}

// The settings then say what DIAdem keeps, so that the text read back changes nothing.
void ReplaceBrokenNames(const ConfigSubject& subject) {
  SettingPlace place = PlaceOf(subject);
  const int32_t length = std::min(ListLength(subject.kind, place.board), kChannelEntries);
  for (const TextKey& key : TextKeysOf(subject.kind)) {
    for (place.channel = 0; place.channel < (key.isList ? length : 1); ++place.channel) {
      if (BreaksText(key, place)) key.field.set(place, kBrokenName);
    }
  }
}

std::string ListText(const TextKey& key, SettingPlace place, int32_t length) {
  std::string list;
  for (place.channel = 0; place.channel < length; ++place.channel) {
    if (place.channel < kChannelEntries) {
      list += ValueText(key, place);
    } else if (!key.form.isText) {
      list += '0';
    }
    list += kItemEnd;
  }
  return list;
}

// For each key, all of the text behind its first "=". A key counts only at the start of a line,
// so that no file name can pass for one.
std::map<std::string_view, std::string_view> IndexKeys(std::string_view text) {
  std::map<std::string_view, std::string_view> values;
  for (const std::string_view line : SplitLines(text)) {
    if (const size_t equals = line.find('='); equals != kNotFound) {
      values.emplace(line.substr(0, equals), text.substr(line.data() - text.data() + equals + 1));
    }
  }
  return values;
}

void ApplySingle(const TextKey& key, const SettingPlace& place, std::string_view rest) {
  if (key.form.isText) {
    const size_t end = rest.find(kLineEnd);
    rest = rest.substr(0, end == kNotFound ? 0 : end);
  }
  key.field.set(place, key.form.read(rest));
}

// A list that has lost its line end has no items.
std::string_view ListItems(std::string_view rest) {
  const size_t carriageReturn = rest.find('\r');
  const size_t lineFeed = rest.find('\n');
  if (carriageReturn == kNotFound || lineFeed == kNotFound) return {};
  return rest.substr(0, std::min(carriageReturn, lineFeed));
}

std::optional<std::string_view> TakeListItem(std::string_view& items) {
  const size_t end = items.find(kItemEnd);
  if (end == kNotFound) return std::nullopt;
  const std::string_view item = items.substr(0, end);
  items.remove_prefix(end + 1);
  return item;
}

// A list may hold one item more than the writer gives it.
void ApplyList(const TextKey& key, SettingPlace place, int32_t length, std::string_view items) {
  const int32_t mostItems = std::min(length + 1, kChannelEntries);
  for (place.channel = 0; place.channel < mostItems; ++place.channel) {
    const std::optional<std::string_view> item = TakeListItem(items);
    if (!item) return;
    // An empty item clears its field, whereas the code 0 would mean -10 V.
    key.field.set(place, item->empty() && !key.form.isText ? 0 : key.form.read(*item));
  }
}

}  // namespace

std::string ComposeConfigurationText(const ConfigSubject& subject) {
  const SettingPlace place = PlaceOf(subject);
  const int32_t length = ListLength(subject.kind, place.board);
  std::string text;
  for (const TextKey& key : TextKeysOf(subject.kind)) {
    const std::string value = key.isList ? ListText(key, place, length) : ValueText(key, place);
    text += Concat(key.name, '=', value, kLineEnd);
  }
  return text;
}

void ApplyConfigurationText(const ConfigSubject& subject, std::string_view text) {
  const SettingPlace place = PlaceOf(subject);
  const auto values = IndexKeys(text);
  for (const TextKey& key : TextKeysOf(subject.kind)) {
    const auto found = values.find(key.name);
    if (found == values.end()) continue;
    if (key.isList) {
      ApplyList(key, place, ListLength(subject.kind, place.board), ListItems(found->second));
    } else {
      ApplySingle(key, place, found->second);
    }
  }
}

void WriteConfigurationText(ConfigTextRequest& request) {
  request.block = nullptr;
  const std::string text = ComposeConfigurationText(request.subject);
  UniqueGlobalBlock block(GlobalAlloc(GHND, std::max(kTextBlockSize, text.size() + 1)));
  const LockedGlobalBlock locked(block.get());
  if (locked.Bytes().empty()) return;
  ReplaceBrokenNames(request.subject);
  text.copy(locked.As<char>(), text.size());
  request.block = block.release();
  request.length = text.size();
}

void ReadConfigurationText(const ConfigTextRequest& request) {
  const UniqueGlobalBlock block(request.block);
  const LockedGlobalBlock locked(block.get());
  ApplyConfigurationText(request.subject, FieldText({locked.As<char>(), locked.Bytes().size()}));
}

}  // namespace kx9::driver
