// The settings of an input handle type and of its channels.
#pragma once

#include <cstdint>

#include "common/filter_design/design_records.h"
#include "common/short_string.h"
#include "kx9series/card/functions/counters.h"
#include "kx9series/card/functions/triggers.h"
#include "kx9series/settings/channel_table.h"

namespace kx9::driver {

enum class CounterClocking : int32_t { kExternal = 0, kEveryPeriod = 1, kInternalTimer = 2 };
enum class Modulation : int32_t { kPulseWidth = 0, kFrequency = 1 };

struct TInputChannelConfig {
  int32_t Oversmpl;  // 0 none, 1 to 4: 2x to 16x.
  int32_t PGA;       // Gain step, or the range: 0 to 3 are 10 V, 5 V, 2.5 V and 1.25 V.

  // Online filter.
  int32_t FltEn;  // Flag.
  DesignKind FltMds;
  FilterResponse FltArt;
  DesignMethod Entwrf;
  int32_t Frq0;  // The four corner frequencies.
  int32_t Frq1;
  int32_t Frq2;
  int32_t Frq3;
  AttenuationUnit Dmpf;
  FrequencyUnit FrqUnt;
  int32_t Dldmpf;  // Pass-band attenuation.
  int32_t Spdmpf;  // Stop-band attenuation.
  FilterWindow FltPrm0;
  int32_t FltPrm1;   // Handed to the design as it is.
  int32_t FltOrder;  // Likewise; no key carries it, so it stays 0.

  // Counter.
  CounterMode Zaehlart;
  int32_t Counter;       // Start value.
  int32_t extFlanke;     // Counting edge: 0 rising, 1 falling.
  int32_t Aufloesung;    // Frequency resolution: 0 to 3 are 1 Hz to 1000 Hz.
  int32_t InkrSWRst;     // Flag: clear the count when the measurement starts.
  int32_t InkrHWRst;     // Flag: evaluate the external reset pulse.
  int32_t InkrHWRstFln;  // Its edge.
  int32_t InkrInter;     // Interpolation: 0 1x, 1 2x, 2 4x.
  int32_t IkrTRes;       // Unit of the time stamp: 0 s, 1 ms, 2 µs, 3 100 ns.
  int32_t IkrTDir;       // Time stamp: 0 normal, 1 bidirectional.

  // Characteristic curve.
  ShortString<255> Knldt;  // Its file.
  int32_t Knlpkt;          // Its number of points.
  int32_t Knlakt;          // Flag: scale the channel with it.

  // PWM output that follows the channel.
  int32_t PWAkt;  // Flag.
  double V_Min;   // Volts.
  double V_Max;
  int32_t PPVMin;  // What is modulated: percent, or Hz.
  int32_t PPVMax;
  int32_t OPWMKl;  // Output channel.
  Modulation OPoF;
  int32_t PWHz;  // What stays fixed: Hz, or percent.

  int32_t Bip;  // Input range: 1 bipolar, 0 unipolar.

  // SSI interface.
  int32_t SSI;     // Word width in bits.
  int32_t SSIClk;  // Clock: 0 internal, 1 external.
  int32_t SSIRes;  // Edge of the external reset.
  int32_t SSIFrq;  // 0 500 kHz, 1 250 kHz, 2 125 kHz.
};

template <>
inline constexpr TInputChannelConfig kDefaultEntry<TInputChannelConfig>{.Bip = 1, .SSI = 8};

enum class TriggerTarget : int32_t { kAnalogIn = 0, kAnalogOut = 1, kCounters = 2, kNone = 3 };

// The keys of these fields begin with "Sta" for the start trigger and "Sto" for the stop trigger.
struct TriggerSettings {
  int32_t Akt;   // Flag: the trigger is set.
  int32_t Val1;  // The two thresholds as 12-bit codes.
  int32_t Val2;
  TriggerType Typ;
  int32_t AbSta;       // Flag: armed from the start of the measurement.
  TriggerTarget Mess;  // What it starts or stops.
  int32_t UseTTL;      // Flag: set a TTL bit when it fires.
  int32_t Klem;        // That bit.
  int32_t StartL;      // The bit's level when the measurement starts.
  int32_t TTLFla;      // Its level once the trigger has fired.
};

struct TTriggerEntry {
  TriggerSettings Sta;
  TriggerSettings Sto;
  int32_t Retrig;  // Flag: the pair may fire again.
};

struct TPidEntry {
  int32_t PIDAktiv;  // Flag.
  double PIDP;
  double PIDI;
  double PIDD;
  int32_t PIDRegler;  // 0 type 1, 1 type 2.
  double PIDGain;     // Factor of the actual value.
  double PIDSoll;     // Set point.
  double PIDMin;
  double PIDMax;
  int32_t PIDDA;  // D/A channel of the controller's output.
};

struct TInputTypeBlock {
  ChannelTable<TInputChannelConfig> Channels;
  int32_t Maskierung;        // Flag: linearise online.
  ShortString<255> datname;  // The curve file for that.
  CounterClocking extTakt;   // Of the high-speed counters.
  ChannelTable<TTriggerEntry> Triggers;
  int32_t ActTrig;   // Flag: activate the triggers that are set.
  int32_t PreTrig;   // Values before the start trigger.
  int32_t PostTrig;  // Values after the stop trigger.
  int32_t WfST;      // Flag: wait for the start trigger.
  ChannelTable<TPidEntry> Pid;
};

}  // namespace kx9::driver
