// The records of new blocks, byte for byte as the simulation host's files hold them.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "common/block_records/input_signal.h"
#include "common/block_records/output_signal.h"

namespace kx9 {
namespace {

using Bytes = std::vector<uint8_t>;

template <typename Record>
Bytes BytesOf(const Record& record) {
  const auto* start = reinterpret_cast<const uint8_t*>(&record);
  return {start, start + sizeof record};
}

// Writes a value into `count` entries that lie `stride` bytes apart.
template <typename Value>
void Put(Bytes& bytes, int offset, Value value, int count = 1, int stride = sizeof(Value)) {
  for (int entry = 0; entry < count; ++entry) {
    std::memcpy(&bytes.at(offset + entry * stride), &value, sizeof value);
  }
}

TEST(BlockRecords, NewInputRecordHoldsItsDefaultsAndZerosElsewhere) {
  Bytes expected(39176);
  for (int threshold : {8, 12, 56, 60}) Put(expected, 268 + threshold, 2048, 64, 108);
  Put(expected, 7184, 1);
  Put(expected, 13380 + 4, 1, 64, 16);
  Put(expected, 13380 + 8, 1.0, 64, 16);
  Put(expected, 14404, 2);
  Put(expected, 14416, 1000, 64);
  Put(expected, 14856 + 4, -10.0, 64, 40);
  Put(expected, 14856 + 12, 10.0, 64, 40);
  Put(expected, 14856 + 20, 100, 64, 40);
  Put(expected, 14856 + 36, 1000, 64, 40);
  Put(expected, 34312 + 4, 1.0, 64, 68);
  Put(expected, 34312 + 32, 1.0, 64, 68);
  Put(expected, 34312 + 48, -10.0, 64, 68);
  Put(expected, 34312 + 56, 10.0, 64, 68);
  Put(expected, 38664, 0.35, 64);

  EXPECT_EQ(BytesOf(DefaultInputSignal()), expected);
}

TEST(BlockRecords, NewOutputRecordHoldsItsDefaultsAndZerosElsewhere) {
  Bytes expected(2128);
  Put(expected, 12, 1000.0f);
  Put(expected, 148 + 4, 10.0f, 32, 24);
  Put(expected, 148 + 16, 100.0f, 32, 24);
  Put(expected, 1936, 1000.0f, 16);

  EXPECT_EQ(BytesOf(DefaultOutputSignal()), expected);
}

}  // namespace
}  // namespace kx9
