// Online functions are made without a host command: the host writes a function code, the DSP
// answers a handle, and the host writes the function's words.
#pragma once

#include <optional>

#include "kx9series/card/functions/online_handle.h"
#include "kx9series/card/protocol.h"

namespace kx9::driver {

enum class FunctionCode : DspWord {
  kFirstTrigger = 1,  // One code for each `TriggerType`.
  kFirstFilter = 9,   // One code for each `OnlineFilterKind`.
  kRealtime = 13,
  kReset = 20,
  kLink = 21,
  kScale = 22,
  kLinearisation = 23,
  kGenerator = 24,
  kSweepGenerator = 25,
};

template <typename Kind>
constexpr FunctionCode Variant(FunctionCode first, Kind kind) {
  return static_cast<FunctionCode>(static_cast<DspWord>(first) + static_cast<DspWord>(kind));
}

constexpr OnlineHandle ToOnlineHandle(DspWord answer) { return answer & kDspWordMask; }

// Writes words that the DSP answers with a handle.
inline std::optional<OnlineHandle> SendForHandle(int card, WordsOut words) {
  const auto answer = SendForAnswer(card, command::kDataChannel, words);
  if (!answer) return std::nullopt;
  return ToOnlineHandle(*answer);
}

}  // namespace kx9::driver
