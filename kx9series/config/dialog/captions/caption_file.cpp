#include "kx9series/config/dialog/captions/caption_file.h"

#include <algorithm>

#include "common/text.h"
#include "common/win32/file.h"

namespace kx9::driver {

CaptionFile::CaptionFile(const std::string& path) {
  const std::string content = ReadWholeFile(path).value_or("");
  for (const std::string_view line : SplitLines(content)) lines_.emplace_back(line);
}

std::string CaptionFile::LanguageTextGet(int section, int language,
                                         std::string_view fallback) const {
  auto line = std::ranges::find(lines_, Concat(section));
  if (line == lines_.end() || language < 0) return std::string(fallback);

  // Only the next number ends a section, so the file's last one goes on with empty lines.
  for (int passed = 0; passed <= language; ++passed) {
    if (++line == lines_.end()) return "";
    if (*line == Concat(section + 1)) return std::string(fallback);
  }
  return *line;
}

}  // namespace kx9::driver
