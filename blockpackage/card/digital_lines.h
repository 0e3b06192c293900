// Where a digital line is found among the card's ports.
#pragma once

namespace kx9::blocks {

inline constexpr int kLinesPerWord = 32;

constexpr bool IsLineOfWord(int line) { return line >= 0 && line < kLinesPerWord; }

struct LinePlace {
  int port;
  int bit;
};

// A TERVANO card has its lines from 16 on in a second port; other cards have one port.
constexpr LinePlace PlaceOfLine(int line, bool isTervano) {
  constexpr int kTervanoPortLines = 16;
  if (isTervano && line >= kTervanoPortLines) return {1, line - kTervanoPortLines};
  return {0, line};
}

}  // namespace kx9::blocks
