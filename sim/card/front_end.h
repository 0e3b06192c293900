// The amplifiers, converters, ports and counters that turn a card's inputs into numbers.
#pragma once

#include <cstdint>
#include <map>
#include <utility>

#include "sim/card/card_model.h"
#include "sim/card/command.h"
#include "sim/card/inputs.h"
#include "sim/card/outputs.h"
#include "sim/card/parameters.h"
#include "sim/windows/clock.h"

namespace kx9::sim {

struct Source {
  enum class Kind { kAnalog, kPort, kCounter };

  Kind kind;
  int number;
  Word gainWord = 0;  // Analog: bits 5 and 6 are the gain, bit 7 makes the range unipolar.
};

enum class Converter { kA, kB };

class FrontEnd {
 public:
  FrontEnd(const CardModel& model, const Parameters& parameters, const Inputs& inputs,
           const Outputs& outputs, const Clock& clock)
      : model_(model), parameters_(parameters), inputs_(inputs), outputs_(outputs), clock_(clock) {}

  // The input that a converter knows by this number.
  int InputOf(Converter converter, int number) const;

  // An analog value is a signed 20-bit code, with 0 in the middle of the range.
  int32_t Sample(const Source& source, Instant instant) const;

  // On cards with 32-bit counters a command that reads one count answers two words.
  int WordsPerCount() const { return model_.Has32BitCounters() ? 2 : 1; }

  // In a scan, a count of 32 bits takes two words, all else one.
  int WordsPerValue(const Source& source) const;
  void AppendWords(int wordCount, int32_t value, Words& words) const;

  // A single reading outside any scan.
  Words ReadNow(const Source& source);

  // The card may send either half of a count first, and marks the high half when it leads.
  bool highHalfFirst = false;

 private:
  struct Range {
    double span;
    double middle;
  };

  bool SixteenBitMode() const;
  Range RangeOf(Word gainWord) const;
  int32_t Convert(double volts, Word gainWord) const;
  int32_t PortValue(int port, Instant instant) const;

  const CardModel& model_;
  const Parameters& parameters_;
  const Inputs& inputs_;
  const Outputs& outputs_;
  const Clock& clock_;
  std::map<std::pair<Source::Kind, int>, int64_t> readings_;
};

}  // namespace kx9::sim
