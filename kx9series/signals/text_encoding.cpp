/*
 * Sorts file content by its first bytes and cuts it into lines of 8-bit text. `DecodeLines` asks
 * `DetectByteOrderMark` first: content marked as UTF-16 little-endian is copied into wide
 * characters, cut by `ReadWideLine` and narrowed line by line, and all other content goes to
 * `SplitLines` as it is.
 */
#include "kx9series/signals/text_encoding.h"

#include <windows.h>

#include <cstring>
#include <optional>
#include <utility>

#include "common/text.h"

namespace kx9::driver {
namespace {

using namespace std::string_view_literals;

// The UTF-32 mark begins like the UTF-16 one, so it comes first.
constexpr std::pair<std::string_view, ByteOrderMark> kMarks[] = {
    {"\xEF\xBB\xBF"sv, ByteOrderMark::kUtf8},
    {"\xFF\xFE\0\0"sv, ByteOrderMark::kUtf32LittleEndian},
    {"\0\0\xFE\xFF"sv, ByteOrderMark::kUtf32BigEndian},
    {"\xFF\xFE"sv, ByteOrderMark::kUtf16LittleEndian},
    {"\xFE\xFF"sv, ByteOrderMark::kUtf16BigEndian},
    {"{\\r"sv, ByteOrderMark::kRichText},
};

// Takes the next line off the text; nothing when the text ends, or a NUL comes, before a line
// break.
std::optional<std::wstring_view> ReadWideLine(std::wstring_view& text) {
  // The `sv` suffix keeps the NUL in the set; as a plain literal the set would end before it.
  const size_t end = text.find_first_of(L"\r\n\u2028\0"sv);
  if (end == std::wstring_view::npos || text[end] == L'\0') return std::nullopt;
  const std::wstring_view line = text.substr(0, end);
  // CR and LF together are one break: "a\r\nb" loses three characters and "a\nb" two, and both
  // leave "b".
  text.remove_prefix(end + (text.substr(end).starts_with(L"\r\n") ? 2 : 1));
  return line;
}

std::string Narrow(std::wstring_view wide) {
  const auto convert = [wide](char* into, int room) {
    return WideCharToMultiByte(CP_ACP, 0, wide.data(), std::ssize(wide), into, room, nullptr,
                               nullptr);
  };
  // The first call, with no room, only returns the size needed. An empty line gives 0 and stays
  // empty.
  std::string text(convert(nullptr, 0), '\0');
  convert(text.data(), std::ssize(text));
  return text;
}

std::vector<std::string> DecodeWideLines(std::string_view content) {
  // An odd last byte is dropped: 7 bytes make 3 characters.
  std::wstring wide(content.size() / sizeof(wchar_t), L'\0');
  std::memcpy(wide.data(), content.data(), wide.size() * sizeof(wchar_t));

  std::vector<std::string> lines;
  std::wstring_view rest = wide;
  while (const auto line = ReadWideLine(rest)) lines.push_back(Narrow(*line));
  return lines;
}

}  // namespace

ByteOrderMark DetectByteOrderMark(std::string_view content) {
  for (const auto& [bytes, mark] : kMarks) {
    if (content.starts_with(bytes)) return mark;
  }
  return ByteOrderMark::kNone;
}

std::vector<std::string> DecodeLines(std::string_view content) {
  if (DetectByteOrderMark(content) == ByteOrderMark::kUtf16LittleEndian) {
    return DecodeWideLines(content);
  }
  const std::vector<std::string_view> lines = SplitLines(content);
  // Copies the views into strings, so the result does not depend on how long `content` lives.
  return {lines.begin(), lines.end()};
}

}  // namespace kx9::driver
