// The DA converters: single values, and the buffered output stream.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "common/bits.h"
#include "kx9series/card/functions/card_result.h"

namespace kx9::driver {

bool AnalogOutWrite(int card, int32_t channel, int32_t code);

// Switches a card of the Fenn or Tervano interface between -10..+10 V and 0..+10 V. The old codes
// would mean other voltages then, so a change puts the first `outputCount` outputs to 0 V.
bool OutputRangeSet(int card, bool bipolar, int32_t outputCount);

// One channel of the stream. The card buffers twice its values.
struct DaGroupDescriptor {
  int32_t channel = 0;
  bool repeat = true;
  int32_t valueCount = 0;
};

// The card is told the size of that buffer, twice the values and one, in a single word.
inline constexpr int32_t kMostDaGroupValues = kDspWordMask / 2;

bool DaGroupAdd(int card, const DaGroupDescriptor& descriptor);
bool DaSampleRateSet(int card, int32_t rate);

// Also starts an acquisition that is prepared.
bool DaStart(int card);
bool DaStop(int card);
bool DaClear(int card);

// Forgets the output groups and the scan layout, unless `DaClear` fails.
bool DaReset(int card);

// Sends the first `frameWords` x `frames` codes, then starts an acquisition that is prepared.
CardResult DA_PutData(int card, std::span<const int32_t> codes, int32_t frameWords, int32_t frames);

struct DaGroupStatus {
  bool active = false;
  int32_t flags = 0;  // The group's four status bits, `active` the highest.
};

struct DaStatusRecord {
  bool filled = false;    // The card answered; otherwise the record is empty.
  int32_t freeCount = 0;  // Room in the card's buffer.
  std::array<DaGroupStatus, 3> groups;
  bool active = false;  // Any of the groups.
  DspWord statusWord = 0;
};

inline constexpr int32_t kAllDaGroups = 63;

DaStatusRecord DA_GetStatus(int card, int32_t groupMask = kAllDaGroups);

}  // namespace kx9::driver
