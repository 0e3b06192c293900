// Text files that begin with a byte-order mark, as newer versions of DIAdem write them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kx9::driver {

enum class ByteOrderMark {
  kNone = 0,
  kUtf8 = 1,
  kUtf16LittleEndian = 2,
  kUtf16BigEndian = 3,
  kUtf32LittleEndian = 4,
  kUtf32BigEndian = 5,
  kRichText = 6,
};

ByteOrderMark DetectByteOrderMark(std::string_view content);

// The lines of a file as 8-bit text. Only UTF-16 little-endian is converted, and there a last line
// without a line break is not used. The mark stays at the start of the first line.
std::vector<std::string> DecodeLines(std::string_view content);

}  // namespace kx9::driver
