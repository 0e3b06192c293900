// What the configuration's card set-up found out from the cards and the registry.
#pragma once

#include <cstdint>
#include <string>

namespace kx9::driver {

inline constexpr int32_t kUsualChannelCount = 64;

struct CardSetupValues {
  bool peripheryModule = false;  // A periphery or encoder module: counters only.
  uint32_t amplifierCodes = 0;   // The analog extension word; read on the Tervano interface only.
  uint32_t dspParameter10 = 0;   // The digital one, likewise.
  int32_t ttlExtensionLines = 0;
  std::string kernelVersionText;

  // The number of items in each list of the configuration text.
  int32_t inputChannelCount = kUsualChannelCount;
  int32_t outputChannelCount = kUsualChannelCount;
};

struct DriverSetupValues {
  // The low 8 bits of the registry values.
  uint8_t debugStopAfterStart = 0;
  uint8_t debugStopBeforeChannelSet = 0;
  uint8_t debugStopAfterChannelSet = 0;
  uint8_t useSoftwareAd = 0;

  bool dmaAvailableAny = false;
};

CardSetupValues& CardSetup(int card);
DriverSetupValues& DriverSetup();

}  // namespace kx9::driver
