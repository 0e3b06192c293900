// Numbers as users type and read them. Nothing here depends on the C locale, or changes the host's.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kx9 {

// The separator that this library writes: the system's, until `StrToFloatComma` makes it a comma.
char DecimalSeparator();

// The formats round to `precision` significant digits, halves away from zero. A value with more
// integer digits than that comes out in exponent form: 12345 with a precision of 4 is "1,235E4".

// With exactly `decimals` decimals: "-2,50".
std::string FormatFixed(double value, int precision, int decimals);

// The same with the thousands set apart: "48.000,000".
std::string FormatThousands(double value, int precision, int decimals);

// With no more digits than the value needs: "1000", "0,25", "1E-6".
std::string FormatGeneral(double value, int precision);

// A whole number is an optional sign, then decimal digits, or hexadecimal ones after "$", "x" or
// "0x". Any other number has "." or "," as its separator and may have an exponent.

// The whole text must be one number that fits the type. Blanks around it do no harm.
std::optional<int32_t> ParseInteger(std::string_view text);
std::optional<double> ParseNumber(std::string_view text);

// The whole number at the start of the text, 0 when there is none. An unsigned 32-bit value keeps
// its bits.
int32_t ReadLeadingInteger(std::string_view text);

// The same, but a number that is followed by anything loses its sign: "-5x" is 5.
int32_t StrToIntVal(std::string_view text);

// The number, or 0 when the text is none. From now on the decimal separator is a comma.
double StrToFloatComma(std::string_view text);

}  // namespace kx9
