// The keys of the configuration texts. One row serves the writer and the parser.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "kx9series/host/configuration.h"
#include "kx9series/settings/fields.h"

namespace kx9::driver {

// How a value is spelled in the text.
struct TextForm {
  std::string (*write)(const SettingValue& value);
  SettingValue (*read)(std::string_view text);
  bool isText = false;
};

struct TextKey {
  std::string_view name;
  SettingField field;
  TextForm form;
  bool isList;  // With a value for each channel.
};

// In the order of their lines. A process type has none.
std::span<const TextKey> TextKeysOf(ConfigKind kind);

}  // namespace kx9::driver
