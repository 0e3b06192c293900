// The switches that say how a card converts, what starts it, and how it works with other cards.
#pragma once

#include <cstdint>

#include "kx9series/card/functions/card_result.h"

namespace kx9::driver {

enum class RunControl : int32_t {
  kClosed = 0b000,
  kKernelLoaded = 0b001,
  kSettingUp = 0b011,
  kArmed = 0b110,
};
bool RunControlSet(int card, RunControl control);

// The card's part in a chain of synchronised cards.
enum class SmsMode : int32_t { kStandAlone = 0, kMaster = 1, kSlave = 2 };
CardResult SmsModeSet(int card, SmsMode mode);

// Takes the card out of a chain on firmware that is too old for `SmsModeSet`.
bool SmsBitsClear(int card);

// On: every counter period clocks the card. Off: the external clock does.
bool PeriodClockSet(int card, bool on);

// Hands the conversions over to the kernel; goes with `SoftwareAdEnable`.
bool HardwareAdDisable(int card);

bool InputModeSet(int card, bool differential);

// The Tervano interface has a second switch for its input multiplexers.
bool TervanoInputModeSet(int card, bool differential);

CardResult AdConvModeSet(int card, bool converter16Bit);
CardResult DaConvModeSet(int card, bool converter16Bit);

// What the external trigger starts.
struct TriggerMode {
  bool hardware = false;
  bool both = false;  // Counts only together with `hardware`.
  bool acquisition = false;
  bool output = false;
  bool realtime = false;
};

// With `acquisition` it also fits the conversion delay, since no `MeasureStart` may follow.
bool TriggerModeSet(int card, const TriggerMode& mode);

bool TriggerEdgeSet(int card, bool falling);
CardResult TriggerDelaySet(int card, int32_t delay);

}  // namespace kx9::driver
