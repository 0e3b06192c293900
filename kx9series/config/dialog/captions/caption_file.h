// A caption file: numbered sections, each with one line per language.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kx9::driver {

// Both lie in the host's folder, and each numbers its sections on its own.
inline constexpr char kPciCaptionFile[] = "QRM4PCI.CPT";
inline constexpr char kUsbCaptionFile[] = "QRM4USB.CPT";

class CaptionFile {
 public:
  // A file that cannot be read has no sections.
  explicit CaptionFile(const std::string& path);

  // The fall-back stands in for a missing section, and for one without a line for the language.
  std::string LanguageTextGet(int section, int language, std::string_view fallback) const;

 private:
  std::vector<std::string> lines_;
};

}  // namespace kx9::driver
