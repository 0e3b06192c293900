// Writing and reading numbers.
#include "common/number_text.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <cmath>

namespace kx9 {
namespace {

void UseComma() { StrToFloatComma(""); }

char SystemSeparator() {
  char text[4] = "";
  GetLocaleInfoA(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, text, sizeof text);
  return text[0];
}

TEST(NumberText, SeparatorIsTheSystemsUntilANumberIsReadWithTheComma) {
  const char system = SystemSeparator();
  ParseNumber("1,5");
  EXPECT_EQ(FormatFixed(1.5, 2, 1), std::string("1") + system + "5");
  StrToFloatComma("no number");
  EXPECT_EQ(FormatFixed(1.5, 2, 1), "1,5");
  EXPECT_EQ(SystemSeparator(), system);
}

TEST(NumberText, FixedRoundsOnceToDigitsAndDecimals) {
  UseComma();
  const struct {
    double value;
    int precision;
    int decimals;
    const char* text;
  } cases[] = {
      {0, 2, 8, "0,00000000"},  {-2.25, 2, 8, "-2,30000000"}, {9.96, 2, 4, "10,0000"},
      {1000, 6, 2, "1000,00"},  {0.125, 6, 2, "0,13"},        {0.0049, 6, 2, "0,00"},
      {0.006, 6, 2, "0,01"},    {-0.0006, 6, 2, "0,00"},      {1.449, 3, 1, "1,4"},
      {999.6, 8, 0, "1000"},    {99.6, 2, 8, "1E2"},          {-12345, 4, 4, "-1,235E4"},
      {1500000, 6, 2, "1,5E6"}, {1e300, 6, 2, "1E300"},       {-INFINITY, 6, 2, "-INF"},
      {0.0123, 2, 4, "0,0120"},
  };
  for (const auto& [value, precision, decimals, text] : cases) {
    EXPECT_EQ(FormatFixed(value, precision, decimals), text);
  }
}

TEST(NumberText, GeneralAndThousandsForms) {
  UseComma();
  EXPECT_EQ(FormatGeneral(0, 8), "0");
  EXPECT_EQ(FormatGeneral(1000, 8), "1000");
  EXPECT_EQ(FormatGeneral(-1.0 / 3, 8), "-0,33333333");
  EXPECT_EQ(FormatGeneral(0.00001, 8), "0,00001");
  EXPECT_EQ(FormatGeneral(0.0000025, 8), "2,5E-6");
  EXPECT_EQ(FormatGeneral(123456789, 8), "1,2345679E8");
  EXPECT_EQ(FormatThousands(100, 8, 3), "100,000");
  EXPECT_EQ(FormatThousands(-1234567.891, 8, 3), "-1.234.567,900");
}

TEST(NumberText, ThreeWaysToReadAWholeNumber) {
  const struct {
    const char* text;
    std::optional<int32_t> strict;
    int32_t leading;
    int32_t val;
  } cases[] = {
      {"  -5", -5, -5, -5},       {"+7", 7, 7, 7},
      {"12a", {}, 12, 12},        {"-5x", {}, -5, 5},
      {"$1f", 31, 31, 31},        {"-0X10", -16, -16, -16},
      {"xFFFFFFFF", -1, -1, -1},  {"-2147483648", INT32_MIN, INT32_MIN, INT32_MIN},
      {"4294967295", {}, -1, -1}, {"99999999999", {}, 0, 0},
      {"+-1", {}, 0, 0},          {"", {}, 0, 0},
  };
  for (const auto& [text, strict, leading, val] : cases) {
    EXPECT_EQ(ParseInteger(text), strict) << text;
    EXPECT_EQ(ReadLeadingInteger(text), leading) << text;
    EXPECT_EQ(StrToIntVal(text), val) << text;
  }
}

TEST(NumberText, NumbersTakeEitherSeparatorAndNothingElse) {
  const std::pair<const char*, std::optional<double>> cases[] = {
      {"3.5", 3.5},  {" -3,5 ", -3.5}, {"+,5", 0.5}, {"1,5E+03", 1500}, {"2.5e-1", 0.25},
      {"1.2.3", {}}, {"", {}},         {"\r5", {}},  {"5 V", {}},       {"nan", {}},
      {"INF", {}},   {"1E999", {}},    {"+-1", {}},
  };
  for (const auto& [text, value] : cases) {
    EXPECT_EQ(ParseNumber(text), value) << text;
    EXPECT_EQ(StrToFloatComma(text), value.value_or(0)) << text;
  }
}

}  // namespace
}  // namespace kx9
