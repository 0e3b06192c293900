// Text files of numbers in columns, such as the characteristic curves of a card's analog inputs.
#pragma once

#include <cstddef>
#include <span>
#include <string>

namespace kx9::driver {

// The number in column c of line r is stored at c * kNumberTableStride + r.
inline constexpr size_t kNumberTableStride = 4097;

// Every number is followed by a TAB; what follows a line's last TAB does not count. False for a
// file that cannot be read, a line without a TAB, a field that is no number or one that does not
// fit into the table. The table keeps what was stored until then, and what the file does not reach.
bool ReadNumberTable(const std::string& fileName, std::span<float> table);

}  // namespace kx9::driver
