// Downloading, starting, stopping and resetting the block acquisition.
#pragma once

#include <cstdint>
#include <optional>

#include "common/bits.h"
#include "kx9series/card/functions/card_result.h"

namespace kx9::driver {

// Stops a running acquisition and forgets its groups and online functions. The host forgets them
// even when the card does not answer.
bool MeasureReset(int card);

// Answers the DSP's word.
std::optional<DspWord> MeasureConfigPrepare(int card);

// Has the DSP build the measurement from its groups. Shows the user a refusal.
CardResult ConfigMeasure(int card);

CardResult DmaModeEnable(int card);

// The mark lives on the card, so it outlasts the process. Setting and clearing are verified.
bool IsMeasureConfigured(int card);
bool SetMeasureConfigured(int card);
bool ClearMeasureConfigured(int card);

// True when the acquisition runs, or waits for a prepared output stream to start it.
bool MeasureStart(int card);
bool MeasureStartCommand(int card);
bool MeasureStop(int card);

// The host no longer counts the acquisition as running or prepared. The card is not told.
void MeasureMarkEnded(int card);

// In software AD mode the kernel moves the conversions in blocks. These two only note the wish,
// until the next reset; `ConfigMeasure` sends it with the two below.
bool SoftwareAdEnable(int card);
bool SoftwareAdSizeSet(int card, int32_t size);

bool SoftwareAdCommand(int card);
bool SoftwareAdSizeSend(int card, int32_t size);

}  // namespace kx9::driver
