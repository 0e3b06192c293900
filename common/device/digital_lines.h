// Where a digital line is found among the card's ports.
#pragma once

namespace kx9 {

inline constexpr int kFennPortLines = 24;
inline constexpr int kTervanoPortLines = 16;

// A port travels in a 32-bit word, and so does a mask of lines.
inline constexpr int kLinesPerWord = 32;
constexpr bool IsLineOfWord(int line) { return line >= 0 && line < kLinesPerWord; }

struct LinePlace {
  int port;
  int bit;
};

// Among a card's own lines: a Tervano card has two ports for them, every other card one.
constexpr LinePlace PlaceOfLine(int line, bool isTervano) {
  if (isTervano && line >= kTervanoPortLines) return {1, line - kTervanoPortLines};
  return {0, line};
}

}  // namespace kx9
