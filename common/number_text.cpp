#include "common/number_text.h"

#include <windows.h>

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>

#include "common/text.h"

namespace kx9 {
namespace {

bool commaInForce = false;

// A finite number in decimal: 0.<digits> times ten to the power of `point`.
struct Decimal {
  bool negative = false;
  std::string digits;  // Without trailing zeros, so none for zero.
  int point = 0;

  char DigitAt(int position) const {
    return position >= 0 && position < std::ssize(digits) ? digits[position] : '0';
  }
};

Decimal ToDecimal(double value) {
  if (value == 0) return {};
  constexpr int kExactDecimals = 17;
  char buffer[32];
  const char* end = std::to_chars(std::begin(buffer), std::end(buffer), std::abs(value),
                                  std::chars_format::scientific, kExactDecimals)
                        .ptr;
  const std::string_view text(buffer, end);
  return {.negative = value < 0,
          .digits = Concat(text.front(), text.substr(2, kExactDecimals)),
          .point = ReadLeadingInteger(text.substr(text.find('e') + 1)) + 1};
}

Decimal Rounded(double value, int precision, int decimals) {
  Decimal number = ToDecimal(value);
  const int kept = std::min(precision, number.point + decimals);
  const bool roundUp = number.DigitAt(kept) >= '5';
  std::string& digits = number.digits;
  digits.resize(std::clamp<int>(kept, 0, digits.size()));
  digits.erase(digits.find_last_not_of(roundUp ? '9' : '0') + 1);
  if (roundUp && digits.empty()) {
    digits += '1';
    ++number.point;
  } else if (roundUp) {
    ++digits.back();
  }
  return digits.empty() ? Decimal{} : number;
}

std::string NonFiniteText(double value) {
  if (std::isnan(value)) return "NAN";
  return value < 0 ? "-INF" : "INF";
}

std::string PositionalText(const Decimal& number, int decimals, std::string_view thousands = "") {
  std::string text = number.negative ? "-" : "";
  if (number.point <= 0) text += '0';
  for (int position = 0; position < number.point; ++position) {
    if (position > 0 && (number.point - position) % 3 == 0) text += thousands;
    text += number.DigitAt(position);
  }
  if (decimals > 0) text += DecimalSeparator();
  for (int decimal = 0; decimal < decimals; ++decimal) {
    text += number.DigitAt(number.point + decimal);
  }
  return text;
}

std::string ShortestText(const Decimal& number) {
  return PositionalText(number, std::ssize(number.digits) - number.point);
}

std::string ExponentText(const Decimal& number) {
  return Concat(ShortestText({number.negative, number.digits, 1}), 'E', number.point - 1);
}

std::string FixedText(double value, int precision, int decimals, std::string_view thousands) {
  if (!std::isfinite(value)) return NonFiniteText(value);
  const Decimal number = Rounded(value, precision, decimals);
  if (number.point > precision) return ExponentText(number);
  return PositionalText(number, decimals, thousands);
}

bool SkipPrefix(std::string_view& text, std::string_view prefix) {
  const bool found = EqualsIgnoringCase(text.substr(0, prefix.size()), prefix);
  if (found) text.remove_prefix(prefix.size());
  return found;
}

struct LeadingInteger {
  bool negative = false;
  bool hexadecimal = false;
  uint32_t magnitude = 0;  // 0 when there are no digits, or too many.
  bool wholeText = false;

  int32_t Value() const { return static_cast<int32_t>(negative ? 0 - magnitude : magnitude); }
};

LeadingInteger ScanInteger(std::string_view text) {
  while (SkipPrefix(text, " ")) continue;
  LeadingInteger number;
  number.negative = !SkipPrefix(text, "+") && SkipPrefix(text, "-");
  number.hexadecimal = SkipPrefix(text, "$") || SkipPrefix(text, "x") || SkipPrefix(text, "0x");
  const char* end = text.data() + text.size();
  const auto result =
      std::from_chars(text.data(), end, number.magnitude, number.hexadecimal ? 16 : 10);
  number.wholeText = result.ec == std::errc{} && result.ptr == end;
  return number;
}

}  // namespace

char DecimalSeparator() {
  if (commaInForce) return ',';
  static const char systemSeparator = [] {
    char text[4] = ".";
    GetLocaleInfoA(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, text, sizeof text);
    // No other separator could be read back.
    return text[0] == ',' ? ',' : '.';
  }();
  return systemSeparator;
}

std::string FormatFixed(double value, int precision, int decimals) {
  return FixedText(value, precision, decimals, "");
}

std::string FormatThousands(double value, int precision, int decimals) {
  return FixedText(value, precision, decimals, DecimalSeparator() == ',' ? "." : ",");
}

std::string FormatGeneral(double value, int precision) {
  if (!std::isfinite(value)) return NonFiniteText(value);
  constexpr int kAllDecimals = SHRT_MAX;
  constexpr int kMostLeadingZeros = 4;
  const Decimal number = Rounded(value, precision, kAllDecimals);
  if (number.point > precision || number.point < -kMostLeadingZeros) return ExponentText(number);
  return ShortestText(number);
}

std::optional<int32_t> ParseInteger(std::string_view text) {
  const LeadingInteger number = ScanInteger(TrimBlanks(text));
  const uint32_t largest = number.negative ? 0x80000000 : 0x7FFFFFFF;
  if (!number.wholeText || (!number.hexadecimal && number.magnitude > largest)) return std::nullopt;
  return number.Value();
}

std::optional<double> ParseNumber(std::string_view text) {
  text = TrimBlanks(text);
  if (SkipPrefix(text, "+") && text.starts_with('-')) return std::nullopt;
  std::string plain(text);
  std::ranges::replace(plain, ',', '.');
  double value = 0;
  const char* end = plain.data() + plain.size();
  const auto result = std::from_chars(plain.data(), end, value);
  if (result.ec != std::errc{} || result.ptr != end || !std::isfinite(value)) return std::nullopt;
  return value;
}

int32_t ReadLeadingInteger(std::string_view text) { return ScanInteger(text).Value(); }

int32_t StrToIntVal(std::string_view text) {
  const LeadingInteger number = ScanInteger(text);
  return number.wholeText ? number.Value() : static_cast<int32_t>(number.magnitude);
}

double StrToFloatComma(std::string_view text) {
  commaInForce = true;
  return ParseNumber(text).value_or(0.0);
}

}  // namespace kx9
