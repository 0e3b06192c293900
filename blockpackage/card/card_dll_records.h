// The records that pass between us and KX9DLL.
#pragma once

#include <cstddef>
#include <cstdint>

#include "common/flash/card_info_record.h"

namespace kx9::blocks {

// Names an entry of a channel's online list on the card.
using OnlineId = int32_t;
inline constexpr OnlineId kNoOnlineId = 0x800000;

// KX9DLL's version of the card information has a tail of its own.
struct [[gnu::packed]] LibraryCardInfo {
  CardInfoHead head;
  std::byte tail[8354 - sizeof(CardInfoHead)];
};

struct [[gnu::packed]] ChannelDescriptor {
  int32_t channel;
  int32_t control;
  int32_t bufferSize;
  int32_t blockSize;
  OnlineId firstOnlineEntry = kNoOnlineId;
};
static_assert(sizeof(ChannelDescriptor) == 20);

struct [[gnu::packed]] InputStatus {
  int32_t isValid;
  int32_t waitingScans;
  int32_t unused8[12];
  int32_t isActive;
  int32_t overflow;
  int32_t unused64[5];
};
static_assert(offsetof(InputStatus, isActive) == 56);
static_assert(sizeof(InputStatus) == 84);

struct [[gnu::packed]] OutputStatus {
  int32_t unused0;
  uint32_t freeFrames;
  int32_t unused8[19];
};
static_assert(sizeof(OutputStatus) == 84);

enum class LineDirection : int32_t { kInput = 0, kOutput = 1 };

// The remaining records are runs of plain arguments: a record that is passed by value lies on the
// stack just as its fields would.

enum class LineAction : int32_t { kNone = 0, kSetBits = 2, kKeepBits = 3 };

struct [[gnu::packed]] TriggerArguments {
  int32_t on;
  int32_t type;
  int32_t threshold1;
  int32_t threshold2;
  int32_t enabledFromStart;
  int32_t alwaysOne = 1;
  LineAction action;
  int32_t lineMask;
  // What the trigger does to its partner when it fires.
  int32_t couplingMode;
  int32_t couplingWord;
  int32_t* unusedResult;
  OnlineId* id;
};
static_assert(sizeof(TriggerArguments) == 12 * 4);

struct [[gnu::packed]] StartStopArguments {
  int32_t waitForStartTrigger;
  int32_t startCount;
  const OnlineId* startIds;
  int32_t stopCount;
  const OnlineId* stopIds;
  int32_t pretriggerCount;
  int32_t posttriggerCount;
  int32_t alwaysZero = 0;
  int32_t always2048 = 2048;
};
static_assert(sizeof(StartStopArguments) == 9 * 4);

struct [[gnu::packed]] CounterArguments {
  int32_t counter;
  int32_t mode;
  int32_t preset;
  int32_t resolution;
  int32_t edge;
  // For an incremental encoder.
  int32_t clearAtStart;
  int32_t evaluateResetPulse;
  int32_t resetPulseEdge;
  int32_t interpolation;
  int32_t isSecondCounter;
};
static_assert(sizeof(CounterArguments) == 10 * 4);

struct [[gnu::packed]] PidArguments {
  const int32_t* coefficients;
  int32_t alwaysZero = 0;
  int32_t triples;
  double gain;
  double setpoint;
  double minimum;
  double maximum;
  double designValue;
  int32_t designInteger;
  OnlineId* id;
};
static_assert(sizeof(PidArguments) == 5 * 4 + 5 * 8);

// KX9DLL takes the limits and the fixed quantity twice, once for each kind of modulation.
struct [[gnu::packed]] PwmArguments {
  int32_t outputChannel;
  int32_t frequency;
  double minimumVolts;
  double maximumVolts;
  int32_t maximumRatio;
  int32_t minimumRatio;
  int32_t modulation;
  int32_t maximumFrequency;
  int32_t minimumFrequency;
  int32_t ratio;
};
static_assert(sizeof(PwmArguments) == 8 * 4 + 2 * 8);

struct [[gnu::packed]] FftArguments {
  int32_t alwaysOne = 1;
  int32_t channel;
  int32_t onSecondConverter;
  int32_t alwaysZero[3] = {};
  int32_t hasWindow;
  float gain;
  int32_t spectrum;
  intptr_t window;  // The address of its words; without a window, the spectrum once more.
  int32_t points;
  int32_t step;
};
static_assert(sizeof(FftArguments) == 12 * 4);

struct [[gnu::packed]] WaveformArguments {
  int32_t length;
  int32_t output;
  int32_t codeBits;
};
static_assert(sizeof(WaveformArguments) == 3 * 4);

}  // namespace kx9::blocks
