// The package's words for FLTCALC's results.
#pragma once

#include <string>

#include "common/filter_design/design_records.h"

namespace kx9::blocks {

// Empty for success.
std::string DesignErrorText(DesignResult result);

}  // namespace kx9::blocks
