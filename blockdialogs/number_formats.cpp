/*
 * Builds the pairs of functions that write a field's number as text and read a typed text back.
 * Both readers throw std::invalid_argument with the refused text in the message, which ends the
 * store that asked for the number. Threshold converts through volts in both directions, while the
 * other formats keep the field's own unit.
 */
#include "blockdialogs/number_formats.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "common/converter_codes.h"
#include "common/number_text.h"
#include "common/text.h"

namespace kx9::dialogs {
namespace {

constexpr int kThresholdBits = 12;

double ReadInteger(const std::string& text) {
  if (const std::optional<int32_t> number = ParseInteger(text)) return *number;
  throw std::invalid_argument(Concat("'", text, "' ist kein gültiger Integer-Wert"));
}

// Real sets just the limit, and the result stays a double. With float, "1e39" is refused because
// it exceeds about 3.4e38; with double it passes.
template <typename Real>
double ReadReal(const std::string& text) {
  const std::optional<double> number = ParseNumber(text);
  if (number && std::abs(*number) <= std::numeric_limits<Real>::max()) return *number;
  throw std::invalid_argument(Concat("'", text, "' ist kein gültiger Gleitkommawert"));
}

float Da12CodeToVolts(int32_t code) { return UnlimitedCodeToValue(code, kThresholdBits); }

// Caps the upper end alone: a voltage whose code would exceed kHighestCode12 is stored as
// kHighestCode12.
int32_t VoltsToDa12Code(float volts) {
  return std::min(ValueToUnlimitedCode(volts, kThresholdBits), kHighestCode12);
}

}  // namespace

ui::NumberFormat Integer() {
  return {[](double number) { return Concat(RoundToInt(number)); }, ReadInteger};
}

ui::NumberFormat General(int precision) {
  return {[=](double number) { return FormatGeneral(number, precision); }, ReadReal<double>};
}

ui::NumberFormat Fixed(int precision, int decimals) {
  return {[=](double number) { return FormatFixed(number, precision, decimals); },
          ReadReal<double>};
}

ui::NumberFormat FixedSingle(int precision, int decimals) {
  return {Fixed(precision, decimals).write, ReadReal<float>};
}

ui::NumberFormat Threshold() {
  return {[](double code) { return FormatFixed(Da12CodeToVolts(RoundToInt(code)), 2, 4); },
          [](const std::string& text) { return VoltsToDa12Code(ReadReal<float>(text)); }};
}

}  // namespace kx9::dialogs
