// The designs that the simulated FLTCALC knows. Each throws a Refusal for what it lacks.
#pragma once

#include <vector>

#include "common/filter_design/design_records.h"

namespace kx9::sim {

double EstimateFirOrder(const DesignRecord& record);
std::vector<double> DesignFir(const DesignRecord& record);

double EstimateButterworthOrder(const DesignRecord& record);
std::vector<double> DesignButterworth(const DesignRecord& record);

// Also sets the record's two results.
std::vector<double> DesignController(PidDesignRecord& record);

}  // namespace kx9::sim
