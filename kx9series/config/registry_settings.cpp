/*
 * Reads the registry values of one card and the switches of the driver, and puts them into the
 * setup records.
 */
#include "kx9series/config/registry_settings.h"

#include <algorithm>

#include "common/device/extension_modules.h"
#include "common/text.h"
#include "kx9series/card/card_table.h"
#include "kx9series/settings/setup_values.h"

namespace kx9::driver {
namespace {

// Every line costs two commands and an item in each list, so a mistyped count must not stall
// DIAdem.
constexpr int32_t kMostTtlExtensions = 32;

// Extension lines are not added to the analog channels: the larger number wins. Two installed
// extensions make 2 * 128 = 256 lines.
int32_t ExtendedInputChannelCount(const RegistryKey& key, int card) {
  int32_t count = kUsualChannelCount;
  if (AnalogModuleOf(CardSetup(card).amplifierCodes) == AnalogModule::kChannels128) {
    count += kLargeModuleInputs;
  }
  const TtlExtensions extensions = ReadTtlExtensions(key, card);
  return extensions.installed ? std::max(count, extensions.Lines()) : count;
}

}  // namespace

TtlExtensions ReadTtlExtensions(const RegistryKey& key, int card) {
  // A missing count reads as 0, -1 becomes 0 and 500 becomes 32, so Lines() cannot exceed 4096.
  const int32_t count = key.Integer(Concat("NumberOfTTLExtensions", card)).value_or(0);
  return {.installed = key.Integer(Concat("InstalledTTLExtensions", card)) == 1,
          .count = std::clamp(count, 0, kMostTtlExtensions)};
}

void ReadCardRegistrySettings(int card) {
  // Set before the key is opened, so the card has a usable count even without it.
  CardSetup(card).inputChannelCount = kUsualChannelCount;
  const RegistryKey key;
  if (!key.IsOpen()) return;

  if (CardSettings(card).IsTervanoInterface()) {
    CardSetup(card).inputChannelCount = ExtendedInputChannelCount(key, card);
  }
  // Keeps the low eight bits: a missing value gives 0, and so does 256.
  const auto lowByte = [&](const char* name) -> uint8_t { return key.Integer(name).value_or(0); };
  DriverSetupValues& driver = DriverSetup();
  driver.debugStopAfterStart = lowByte("DebugStopAfterStart");
  driver.debugStopBeforeChannelSet = lowByte("DebugStopBeforeChannelSet");
  driver.debugStopAfterChannelSet = lowByte("DebugStopAfterChannelSet");
  driver.useSoftwareAd = lowByte("UseSWADTeil");
}

}  // namespace kx9::driver
