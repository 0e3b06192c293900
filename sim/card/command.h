// Host commands as the card sees them.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <vector>

namespace kx9::sim {

// The 24 bits that cross the host interface, without sign extension.
using Word = int32_t;
using Words = std::vector<Word>;

constexpr Word ToWord(int64_t value) { return static_cast<Word>(value & 0xFFFFFF); }

struct Command {
  static constexpr int kNone = -1;

  int vector = kNone;
  int word = kNone;

  // A pattern without a command word stands for all commands of its vector.
  bool Covers(Command other) const {
    return vector == other.vector && (word == kNone || word == other.word);
  }
  bool operator==(const Command&) const = default;
};

inline constexpr Command kDataChannel{};
inline constexpr Command kHostReset{.vector = 5};

// One command from its vector to its answer. On the data channel it is one function: its code,
// then its words, however many transfers brought them.
struct Exchange {
  Command command;
  Words out;            // To the card, without the command word.
  Words in;             // To the host.
  bool locked = false;  // HS0 was set when it began.
};

std::ostream& operator<<(std::ostream& stream, Command command);
std::ostream& operator<<(std::ostream& stream, const Exchange& exchange);

}  // namespace kx9::sim
