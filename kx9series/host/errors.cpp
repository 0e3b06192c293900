/*
 * Passes errors and warnings to DIAdem and remembers the latest error in one variable, which loops
 * elsewhere in the driver poll through `NoErrorPending`. A later error replaces the remembered
 * one, and it stays until `ClearDriverError`.
 */
#include "kx9series/host/errors.h"

#include <algorithm>

namespace kx9::driver {
namespace {

// An error that is not listed here goes out with `kSet`, unless the caller passes the flag itself.
constexpr DriverError kErrorsWithClearFlag[] = {
    DriverError::kOutputOutOfRange, DriverError::kBadSetting,
    DriverError::kCurveFile,        DriverError::kDatChannel,
    DriverError::kLinearisedToDisk, DriverError::kPwmFrequencyTooLow,
    DriverError::kCardUnsuitable,
};

DriverError lastDriverError = DriverError::kNone;

}  // namespace

void ReportDriverError(DriverError error, const std::string& text) {
  const bool clear = std::ranges::count(kErrorsWithClearFlag, error) != 0;
  ReportDriverError(error, text, clear ? MessageFlag::kClear : MessageFlag::kSet);
}

void ReportDriverError(DriverError error, const std::string& text, MessageFlag flag) {
  // Zero and negative values neither reach DIAdem nor overwrite a pending error.
  if (error <= DriverError::kNone) return;
  lastDriverError = error;
  HostShowError(static_cast<uint16_t>(error), text, flag);
}

void ReportDriverWarning(DriverWarning warning, const std::string& text) {
  HostShowWarning(static_cast<uint16_t>(warning), text, MessageFlag::kSet);
}

bool NoErrorPending() { return lastDriverError == DriverError::kNone; }

void ClearDriverError() { lastDriverError = DriverError::kNone; }

}  // namespace kx9::driver
