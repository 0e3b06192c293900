// The simulation host's data blocks, as it reads and writes them.
#pragma once

#include <windows.h>

#include <cstdint>
#include <ostream>
#include <vector>

namespace kx9::sim {

struct DataHeader {
  int32_t count;
  int32_t form;
  int32_t type;
  double x0;
  double dx;
  double y0;
  double yRange;
  int32_t channels;

  bool operator==(const DataHeader&) const = default;
};

std::ostream& operator<<(std::ostream& stream, const DataHeader& header);

struct DataBlock {
  DataHeader header;
  std::vector<float> values;
};

// What a double or a value of a new block holds until somebody writes it: every byte is 0x55.
inline constexpr double kUnwritten = 0x1.5555555555555p+342;
inline constexpr float kUnwrittenValue = 0x1.aaaaaap+43f;

// The real host clears a new block. This one fills it with 0x55, so that a test sees which bytes
// the package has written.
HGLOBAL NewDataBlock(int32_t valueCount);

// The header is taken as it is, even when it claims more values than there are.
HGLOBAL WriteDataBlock(const DataBlock& block);

DataBlock ReadDataBlock(HGLOBAL handle);

}  // namespace kx9::sim
