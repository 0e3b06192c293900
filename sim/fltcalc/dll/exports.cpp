// The entry points of the simulated FLTCALC.
#include <algorithm>

#include "common/rounding.h"
#include "sim/fltcalc/dll/designs.h"
#include "sim/fltcalc/dll/tolerance_scheme.h"
#include "sim/fltcalc/shared_state.h"

namespace kx9::sim {
namespace {

constexpr int kHighestOrder = 8192;

SharedFltcalcState state;

struct LoadCounter {
  LoadCounter() { ++state->loads; }
  ~LoadCounter() { ++state->unloads; }
} loadCounter;

void LogDesign(DesignKind kind, const void* record) {
  if (state->designCount == state->designs.size()) return;
  DesignCall& call = state->designs[state->designCount++];
  call.kind = kind;
  if (kind != DesignKind::kPid) {
    call.filter = *static_cast<const DesignRecord*>(record);
    return;
  }
  call.pid = *static_cast<const PidDesignRecord*>(record);
  if (call.pid.parameters != nullptr) {
    std::copy_n(call.pid.parameters, kPidParameters, call.pidParameters.begin());
  }
}

int32_t EstimatedOrder(DesignKind kind, const DesignRecord& record) try {
  if (kind == DesignKind::kFir) return RoundToInt(EstimateFirOrder(record));
  return kind == DesignKind::kIir ? RoundToInt(EstimateButterworthOrder(record)) : 0;
} catch (const Refusal&) {
  return 0;
}

std::vector<double> Design(DesignKind kind, void* record) {
  if (state->coefficientCount > 0) {
    return {state->coefficients.begin(), state->coefficients.begin() + state->coefficientCount};
  }
  if (kind == DesignKind::kPid) return DesignController(*static_cast<PidDesignRecord*>(record));

  const DesignRecord& filter = *static_cast<DesignRecord*>(record);
  if (filter.order < 1) throw Refusal{DesignResult::kUndefinedOrder};
  if (filter.order > kHighestOrder) throw Refusal{DesignResult::kOrderTooHigh};
  if (kind == DesignKind::kFir) return DesignFir(filter);
  if (kind == DesignKind::kIir) return DesignButterworth(filter);
  throw Refusal{DesignResult::kTypeUnavailable};
}

}  // namespace

extern "C" int32_t __stdcall EstimateOrder(DesignKind kind, DesignRecord* record) {
  record->order = state->order.value_or(EstimatedOrder(kind, *record));
  return 0;
}

extern "C" DesignResult __stdcall StartDesign(DesignKind kind, void* record, double* coefficients) {
  if (record == nullptr || coefficients == nullptr) return DesignResult::kInvalidPointer;
  LogDesign(kind, record);

  const DesignResult result = state->result.value_or(DesignResult::kSuccess);
  if (result != DesignResult::kSuccess && result != DesignResult::kInaccurate &&
      result != DesignResult::kToleranceNotMet) {
    return result;
  }
  try {
    std::ranges::copy(Design(kind, record), coefficients);
    return result;
  } catch (const Refusal& refusal) {
    return refusal.result;
  } catch (...) {
    return DesignResult::kOutOfMemory;
  }
}

}  // namespace kx9::sim
