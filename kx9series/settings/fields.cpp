/*
 * Lets a caller read a setting as either kind of number without knowing which one it holds; a text
 * makes std::get throw std::bad_variant_access.
 */
#include "kx9series/settings/fields.h"

#include "common/rounding.h"

namespace kx9::driver {

int64_t AsInteger(const SettingValue& value) {
  const double* number = std::get_if<double>(&value);
  return number ? RoundToInt(*number) : std::get<int64_t>(value);
}

double AsNumber(const SettingValue& value) {
  const int64_t* integer = std::get_if<int64_t>(&value);
  return integer ? static_cast<double>(*integer) : std::get<double>(value);
}

}  // namespace kx9::driver
