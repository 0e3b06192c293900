// Building and comparing 8-bit texts.
#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kx9 {

// Joins texts and whole numbers, the latter in decimal: Concat("Karte ", card, " wird geladen").
template <typename... Pieces>
std::string Concat(const Pieces&... pieces) {
  std::string text;
  const auto append = [&text]<typename Piece>(const Piece& piece) {
    static_assert(!std::floating_point<Piece>, "say how the number is to be written");
    if constexpr (std::integral<Piece> && !std::same_as<Piece, char>) {
      text += std::to_string(piece);
    } else {
      text += piece;
    }
  };
  (append(pieces), ...);
  return text;
}

// Capital hexadecimal digits, padded with zeros to at least `digits`.
std::string Hex(uint32_t value, int digits);

inline bool Contains(std::string_view text, std::string_view piece) {
  return text.find(piece) != std::string_view::npos;
}

bool EqualsIgnoringCase(std::string_view left, std::string_view right);

std::string_view TrimTrailingBlanks(std::string_view text);
std::string_view TrimBlanks(std::string_view text);

// The lines of a text file, without their CR LF or LF. The last line needs no line end.
std::vector<std::string_view> SplitLines(std::string_view text);

}  // namespace kx9
