// Host commands: a vector, perhaps a command word, words out to the DSP, then words back.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>

#include "common/bits.h"
#include "kx9series/card/dsp_commands.h"
#include "kx9series/card/status.h"

namespace kx9::driver {

class TDSP56301_PCIAdapter;

using WordsOut = std::span<const DspWord>;
using WordsIn = std::span<DspWord>;

// The words of a command in their order: Words(channel, code).
template <typename... Values>
constexpr std::array<DspWord, sizeof...(Values)> Words(Values... values) {
  return {static_cast<DspWord>(values)...};
}

// The ordinary call, which holds the adapter lock for its duration. A command that a restricted
// card lacks is not sent and answers zeros.
Status ExecuteCommand(TDSP56301_PCIAdapter& adapter, DspCommand command, WordsOut out, WordsIn in);

// The bare exchange, without restrictions, for a caller that holds the adapter lock.
Status ExchangeWords(TDSP56301_PCIAdapter& adapter, DspCommand command, WordsOut out, WordsIn in);

// An answer whose length the DSP chooses. One that does not fit its buffer is drained and fails.
struct CountedAnswer {
  Status status;
  int32_t count = 0;  // The number that the DSP sent first.
};

// The DSP answers a count, then that many words.
CountedAnswer ExecuteCommandVariable(TDSP56301_PCIAdapter& adapter, DspCommand command,
                                     WordsOut out, WordsIn in);

// The DSP answers a count, takes the words out, then sends count times `factor` words. The first
// word out stands in for a factor of 0.
CountedAnswer ExecuteCommandCounted(TDSP56301_PCIAdapter& adapter, DspCommand command, WordsOut out,
                                    WordsIn in, int32_t factor = 0);

// The forms that the card functions take. None touches a card that is not open.

// The command's single answer word.
std::optional<DspWord> SendForAnswer(int card, DspCommand command, WordsOut out = {});

// True when the DSP answered 0.
bool SendConfirmed(int card, DspCommand command, WordsOut out = {});

bool SendWithoutAnswer(int card, DspCommand command, WordsOut out = {});
std::optional<std::array<DspWord, 2>> SendForTwoAnswers(int card, DspCommand command,
                                                        WordsOut out = {});

// The single answer word of a command that even a restricted card is sent.
std::optional<DspWord> SendUnrestricted(int card, DspCommand command, WordsOut out = {});

// The numbered 24-bit registers of the DSP kernel.
Status ReadDspParameter(TDSP56301_PCIAdapter& adapter, int32_t number, DspWord& value);
Status WriteDspParameter(TDSP56301_PCIAdapter& adapter, int32_t number, DspWord value);

// Both read the parameter back, and answer `kBusy` for every failure.
Status SetDspParameterBit(TDSP56301_PCIAdapter& adapter, int32_t number, int bit);
Status ClearDspParameterBit(TDSP56301_PCIAdapter& adapter, int32_t number, int bit);

}  // namespace kx9::driver
