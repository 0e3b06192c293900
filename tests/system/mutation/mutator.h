// All that is left to chance in one case: which sample is taken, and how it is damaged.
#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <random>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace kx9::sim {

// Bytes of a record that matter. Damage elsewhere would seldom be noticed, so it is rare.
struct Region {
  size_t offset;
  size_t size;
};

class Mutator {
 public:
  enum class Temper { kHarmless, kDamaging };

  // The same seed gives the same choices and the same damage.
  Mutator(uint32_t seed, Temper temper) : random_(seed), temper_(temper) {}

  size_t Below(size_t limit) { return random_() % limit; }
  bool OneIn(size_t times) { return Below(times) == 0; }

  template <typename List>
  const auto& Pick(const List& list) {
    return std::data(list)[Below(std::size(list))];
  }

  // Extreme numbers; lines that are lost, repeated, exchanged or made long; then perhaps the damage
  // of a file. `words` mean something in this format, and take the place of others.
  std::string DamageText(std::string text, std::span<const std::string_view> words = {});

  // Extreme values in fields of every width; the length stays.
  std::string DamageFields(std::string bytes, std::span<const Region> regions);

  // Bits that flip, bytes that are lost or slip in, and an early end.
  std::string DamageFile(std::string bytes);

 private:
  size_t Blows();
  size_t EarlyBelow(size_t limit);

  void ReplaceItem(std::string& line, std::string_view replacement);
  void DamageLines(std::vector<std::string>& lines, std::span<const std::string_view> words);
  std::string ExtremeField();

  std::mt19937 random_;
  Temper temper_;
};

// The bytes of a record, as a file holds them.
template <typename Record>
std::string BytesOf(const Record& record) {
  return {reinterpret_cast<const char*>(&record), sizeof record};
}

}  // namespace kx9::sim
