// Volts and ratios on their way to codes and back.
#include "common/converter_codes.h"

#include <gtest/gtest.h>

#include <limits>

namespace kx9 {
namespace {

TEST(ConverterCodes, SpanTenVoltsEitherWayAndStopAtTheirEnds) {
  const struct {
    float volts;
    uint32_t code12;
    uint32_t code16;
    int32_t code20;
  } cases[] = {
      {-std::numeric_limits<float>::infinity(), 0, 0, -524288},
      {-12.0f, 0, 0, -524288},
      {-10.0f, 0, 0, -524288},
      {0.0f, 2048, 32768, 0},
      {1.0f, 2253, 36045, 52429},
      {10.0f, 4095, 65535, 524287},
      {1e30f, 4095, 65535, 524287},
  };
  for (const auto& [volts, code12, code16, code20] : cases) {
    SCOPED_TRACE(volts);
    EXPECT_EQ(VoltsToCode12(volts), code12);
    EXPECT_EQ(VoltsToCode16(volts), code16);
    EXPECT_EQ(VoltsToCode20Clamped(volts), code20);
  }
  EXPECT_EQ(VoltsToCode20(-12.0f), -629146);
}

TEST(ConverterCodes, HalvesGoToTheEvenNeighbour) {
  constexpr float kHalfStep = 10.0f / (1 << 20);
  EXPECT_EQ(VoltsToCode20(kHalfStep), 0);
  EXPECT_EQ(VoltsToCode20(3 * kHalfStep), 2);
  EXPECT_EQ(VoltsToCode20(-5 * kHalfStep), -2);
  EXPECT_EQ(FloatToFraction24(0.5), 4194304);
}

TEST(ConverterCodes, EveryOffsetCodeSurvivesTheWayThroughVolts) {
  EXPECT_EQ(CodeToVolts12(0), -10.0f);
  EXPECT_NEAR(CodeToVolts12(4095), 9.99512, 1e-5);
  EXPECT_GT(CodeToVolts12(0x80000000), 10.0f);
  for (uint32_t code = 0; code <= 4095; ++code) ASSERT_EQ(VoltsToCode12(CodeToVolts12(code)), code);
  for (uint32_t code = 0; code <= 65535; ++code) {
    ASSERT_EQ(VoltsToCode16(CodeToVolts16(code)), code);
  }
}

TEST(ConverterCodes, FractionsAreCutOffAndNoNumberIsZero) {
  EXPECT_EQ(FloatToFraction24(-3.0), -8388607);
  EXPECT_EQ(FloatToFraction24(1.5), 8388607);
  EXPECT_EQ(FloatToFraction24(std::numeric_limits<double>::quiet_NaN()), 0);
  EXPECT_EQ(VoltsToCode20Clamped(std::numeric_limits<float>::quiet_NaN()), 0);
}

}  // namespace
}  // namespace kx9
