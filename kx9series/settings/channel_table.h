// A table with an entry for each channel, which any channel number may index.
#pragma once

#include <cstdint>

namespace kx9::driver {

inline constexpr int kChannelEntries = 65;

// What a channel without an entry of its own reads.
template <typename Entry>
inline const Entry kDefaultEntry{};

// Cards with extensions have more channels than there are entries. Those read the defaults, and
// what is written for them is not kept. The const form makes no call and suits interrupt time.
template <typename Entry>
struct ChannelTable {
  Entry entries[kChannelEntries];

  [[gnu::always_inline]] static constexpr bool Holds(int32_t channel) {
    return channel >= 0 && channel < kChannelEntries;
  }

  [[gnu::always_inline]] const Entry& operator[](int32_t channel) const {
    return Holds(channel) ? entries[channel] : kDefaultEntry<Entry>;
  }

  Entry& operator[](int32_t channel) {
    if (Holds(channel)) return entries[channel];
    static Entry scratch;
    scratch = kDefaultEntry<Entry>;
    return scratch;
  }
};

}  // namespace kx9::driver
