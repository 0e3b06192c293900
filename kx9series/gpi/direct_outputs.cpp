// The commands with which a DIAdem script sets an output outside a measurement. Their card numbers
// count from 0.

#include <windows.h>

#include <cmath>
#include <cstdint>

#include "common/converter_codes.h"
#include "common/device/digital_lines.h"
#include "common/guard.h"
#include "common/text.h"
#include "common/win32/message_box.h"
#include "kx9series/card/card_table.h"
#include "kx9series/card/functions/analog_output.h"
#include "kx9series/card/functions/pwm.h"
#include "kx9series/card/functions/ttl.h"
#include "kx9series/card/startup/card_open.h"

namespace kx9::driver {
namespace {

constexpr int32_t kOutputFailed = -1;

// The command has an opening of its own, so it works with or without a running measurement.
// Answers how many others hold the card open.
template <typename Write>
int32_t WriteOutput(int card, Write write) {
  return Guarded(kOutputFailed, [&] {
    if (!CardOpen(card)) return kOutputFailed;
    const bool taken = Guarded(false, write);
    const int32_t openingsLeft = CardClose(card);
    return taken ? openingsLeft : kOutputFailed;
  });
}

// The level is written even when the line's direction is refused, since a line that is an output
// already takes it all the same. A port that cannot be read is not written.
bool WriteLine(int card, int32_t line, bool high) {
  const auto [port, bit] = PlaceOfLine(line, CardInfo(card).modelName == kTervanoPciModel);
  const bool turned = TtlSetDirection(card, line, TtlDirection::kOutput);
  return TtlPutBit(card, port, bit, high) && turned;
}

}  // namespace

// Every kind of converter is sent the 20-bit code.
extern "C" int32_t WINAPI SetAnalogOut(int32_t card, int32_t channel, double volts) {
  return WriteOutput(card, [=] {
    return !std::isnan(volts) &&
           AnalogOutWrite(card, channel, VoltsToCode20Clamped(static_cast<float>(volts)));
  });
}

extern "C" int32_t WINAPI SetDigitalOut(int32_t card, int32_t line, int32_t level) {
  return WriteOutput(card, [=] { return WriteLine(card, line, level == 1); });
}

// This output always runs on the slow clock, and it has neither channels nor a ratio.
extern "C" int32_t WINAPI SetPWMOut(int32_t card, int32_t /*channel*/, int32_t frequency,
                                    int32_t /*ratio*/) {
  return WriteOutput(
      card, [=] { return frequency >= 1 && PwmOutputOn(card, kSlowCounterClock / frequency); });
}

extern "C" void WINAPI CalibrateDA(int32_t card, int32_t daChannel, int32_t adChannel) {
  Guarded([=] {
    ShowInformation(Concat("CalibrateDA: Karte: ", card, "  DAKanal: ", daChannel,
                           "  ADKanal: ", adChannel, "\r\nZur Zeit noch nicht freigegeben"));
  });
}

}  // namespace kx9::driver
