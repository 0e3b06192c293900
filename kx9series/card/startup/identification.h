// What a running kernel tells about its card and about itself.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "common/bits.h"
#include "kx9series/card/adapter.h"
#include "kx9series/card/status.h"

namespace kx9::driver {

// Reads model, extensions and firmware revision into the card's settings, and derives its
// interface kind and clocks. Every failure is `kNotOpen`.
Status ExtensionIdentify(int card);

inline constexpr int32_t kOlderKernelRevision = 262;
inline constexpr int32_t kNewerKernelRevision = 263;

struct CardRevision {
  DspWord firstWord = 0;
  DspWord secondWord = 0;
  int32_t kernelRevision = kOlderKernelRevision;
};

// Nothing while no kernel runs. Fills in model and board type where the settings still lack them.
std::optional<CardRevision> ReadCardRevision(TDSP56301_PCIAdapter& adapter);

std::optional<std::string> ReadKernelVersionWords(int card);

// "----" when the version cannot be read.
std::string GetKernelVersionText(int card);

}  // namespace kx9::driver
