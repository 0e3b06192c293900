// The two forms in which a text sits inside a record that crosses a boundary.
#pragma once

#include <algorithm>
#include <cstdint>
#include <span>
#include <string_view>

namespace kx9 {

// One length byte, then room for `Capacity` characters. A length byte from outside may claim more.
template <size_t Capacity>
struct ShortString {
  static_assert(Capacity <= 255);

  uint8_t length;
  char characters[Capacity];

  std::string_view View() const { return {characters, std::min<size_t>(length, Capacity)}; }

  // A longer text is cut.
  void Assign(std::string_view text) {
    ShortString result{};
    result.length = static_cast<uint8_t>(text.copy(result.characters, Capacity));
    *this = result;
  }

  bool operator==(std::string_view text) const { return View() == text; }
};

// The text of a character field: up to its first NUL, or all of it.
inline std::string_view FieldText(std::span<const char> field) {
  return {field.begin(), std::ranges::find(field, '\0')};
}

// Stores a text and its NUL in a character field. A longer text is cut.
inline void SetFieldText(std::span<char> field, std::string_view text) {
  field[text.copy(field.data(), field.size() - 1)] = '\0';
}

}  // namespace kx9
