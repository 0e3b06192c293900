// The settings of an output handle type and of its channels.
#pragma once

#include <cstdint>
#include <string>

#include "kx9series/settings/channel_table.h"
#include "kx9series/settings/input_settings.h"

namespace kx9::driver {

enum class GeneratorFunction : int32_t {
  kSine = 0,
  kSquare = 1,
  kTriangle = 2,
  kPulse = 3,
  kSawtooth = 4,
  kNoise = 5,
  kFile = 6,
};

// What a change during the measurement alters.
enum class OnlineChange : int32_t {
  kPidP = 0,
  kPidI = 1,
  kPidD = 2,
  kPidSetPoint = 3,
  kThreshold1 = 4,
  kThreshold2 = 5,
  kCorner1 = 6,
  kCorner2 = 7,
  kCorner3 = 8,
  kCorner4 = 9,
};

struct TFunktionsgenerator {
  GeneratorFunction Funktion;
  double Ampl;  // Volts.
  double Offs;
  double Phase;
  uint32_t Multi;  // Periods within the values.
  uint32_t NumberOfValues;
  std::string HDatNam;  // The DAT file to play.
  int32_t Dat_Kanal;    // Its channel, from 0.
  int32_t SnglSht;      // Flag: play once only.
};

struct TBlockOutputChannel : TFunktionsgenerator {
  double PWMArr;  // What stays fixed: Hz, or percent when the frequency is modulated.
  Modulation PWMOrFM;
  int32_t OnlKlm;  // The channel that an online change is for.
  OnlineChange OnlTyp;
  int32_t PWMDiv;  // 0 1x, 1 10x, 2 100x.
};

struct TOutputData {
  ChannelTable<TBlockOutputChannel> Channels;
  int32_t Frequenz;  // Base frequency of the function generator in Hz.
  int32_t PWM100ns;  // Flag: pulse widths count in units of 100 ns.
};

}  // namespace kx9::driver
