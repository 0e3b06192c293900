// Runs whole measurements, and knows what the simulated inputs must give.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "tests/support/diadem_test.h"

namespace kx9::sim {

inline std::string NameOf(Mode mode) {
  constexpr const char* kNames[] = {"SingleValues", "Buffered", "", "ToDisk", "Blocks"};
  return kNames[static_cast<int>(mode)];
}

class MeasurementTest : public DiademTest {
 protected:
  // An acquisition never hands over its first two scans.
  static constexpr int kFirstAcquired = 2;

  // One measurement, after which every group holds the values that DIAdem has been given.
  void Measure() {
    diadem.Prepare();
    diadem.Start();
    Collect();
    Finish();
  }

  // Fetches as DIAdem does, for as long as the groups' values take.
  void Collect() {
    const HostInputGroup& group = diadem.Services().InputGroups().front();
    const bool blocks = group.CurrentMode() == Mode::kBlocks;
    const uint32_t scansPerCall = blocks ? 250 : 1;
    const std::chrono::duration<double> pause(blocks ? scansPerCall * group.interval : 0);
    for (uint32_t scans = 0; scans <= group.valuesPerChannel; scans += scansPerCall) {
      machine.clock.Advance(std::chrono::round<Clock::Duration>(pause));
      diadem.Transfer();
    }
  }

  void Finish() {
    diadem.Finish();
    for (HostInputGroup& group : diadem.Services().InputGroups()) {
      if (group.CurrentMode() == Mode::kToDisk) group.AppendScans(diadem.DataFileValues());
    }
  }

  // Names the first value that differs, which tells more than two lists of thousands.
  static void ExpectValues(const std::vector<double>& values, size_t leastCount,
                           const std::function<double(int64_t)>& expected) {
    ASSERT_GE(values.size(), leastCount);
    for (size_t i = 0; i < values.size(); ++i) {
      ASSERT_DOUBLE_EQ(values[i], expected(i)) << "value " << i;
    }
  }

  static void ExpectStaircase(const std::vector<double>& values, size_t leastCount, int input,
                              int firstScan = kFirstAcquired) {
    SCOPED_TRACE(testing::Message() << "analog input " << input);
    ExpectValues(values, leastCount,
                 [=](int64_t i) { return StaircaseVolts(input, firstScan + i); });
  }

  static void ExpectRisingCount(const std::vector<double>& values, size_t leastCount, int counter,
                                int firstScan) {
    SCOPED_TRACE(testing::Message() << "counter " << counter);
    ExpectValues(values, leastCount,
                 [=](int64_t i) { return RisingCount(counter, firstScan + i); });
  }
};

}  // namespace kx9::sim
