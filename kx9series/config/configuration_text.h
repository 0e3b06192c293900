// The texts in which DIAdem stores our settings: lines of "key=value", a value for each channel
// followed by "|".
#pragma once

#include <string>
#include <string_view>

#include "kx9series/host/configuration.h"

namespace kx9::driver {

// A file name that would break its line or list is written as "---".
std::string ComposeConfigurationText(const ConfigSubject& subject);

// What the text does not mention keeps its value; nothing in a text is an error.
void ApplyConfigurationText(const ConfigSubject& subject, std::string_view text);

// Hands DIAdem the text in a new block, and puts "---" in the settings in place of the names that
// it replaces. Without memory for the block it hands a null handle and leaves the settings alone.
void WriteConfigurationText(ConfigTextRequest& request);

// Takes the text from DIAdem's block, and frees the block.
void ReadConfigurationText(const ConfigTextRequest& request);

}  // namespace kx9::driver
