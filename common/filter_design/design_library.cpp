/*
 * Wraps FLTCALC's two entry points, which are looked up once at construction, and returns its raw
 * output buffers as vectors. Both design methods prepare a record and a buffer, go through
 * `StartDesign`, and then cut the buffer to the part that callers may read.
 */
#include "common/filter_design/design_library.h"

#include <algorithm>
#include <cmath>

namespace kx9 {

DesignLibrary::DesignLibrary(const std::string& path)
    : library_(path),
      estimateOrder_(library_.Find<EstimateOrderFunction>(kEstimateOrderName)),
      startDesign_(library_.Find<StartDesignFunction>(kStartDesignName)) {}

void DesignLibrary::EstimateOrder(DesignKind kind, DesignRecord& record) const {
  if (HasEstimateOrder()) estimateOrder_(kind, &record);
}

FilterDesign DesignLibrary::DesignFilter(DesignKind kind, DesignRecord record) const {
  // The library would read any other kind's record in another layout.
  if (!IsFilter(kind)) return {DesignResult::kTypeUnavailable};
  // Both limits must come before the order sizes the buffer. An order of 64 gives a FIR filter 65
  // taps.
  if (record.order < 1) return {DesignResult::kUndefinedOrder};
  if (record.order > kHighestDesignOrder) return {DesignResult::kOrderTooHigh};

  const int count =
      kind == DesignKind::kFir ? record.order + 1 : SectionCount(record.order) * kSectionSize;
  // The library may count on half a section more than it hands back for an even order.
  std::vector<double> coefficients(count + kSectionSize / 2);
  const DesignResult result = StartDesign(kind, &record, coefficients.data());
  coefficients.resize(count);
  return {result, std::move(coefficients)};
}

PidDesign DesignLibrary::DesignPid(const PidRequest& request) const {
  double parameters[kPidParameters] = {request.p, request.i, request.d};
  // The range is symmetrical, so the limit farther from zero decides: -10 and 5 give 10.
  PidDesignRecord record{
      .controllerType = request.controllerType,
      .triples = kPidTriples,
      .outputRange = std::max(std::abs(request.minimumOutput), std::abs(request.maximumOutput)),
      .samplingRate = request.samplingRate,
      .parameterCount = kPidParameters,
      .parameters = parameters,
  };
  std::vector<double> coefficients(3 * kPidTriples);
  const DesignResult result = StartDesign(DesignKind::kPid, &record, coefficients.data());

  // The count is read back from the record after the call. Clamping turns a -1 into 0 and keeps
  // the result within the buffer that was passed.
  const int triples = std::clamp(int{record.triples}, 0, kPidTriples);
  coefficients.resize(3 * triples);
  return {result, triples, std::move(coefficients), record.resultValue, record.resultInteger};
}

// Both design methods come through here, so a missing entry point becomes an ordinary result
// instead of a call through null.
DesignResult DesignLibrary::StartDesign(DesignKind kind, void* record, double* coefficients) const {
  if (!HasStartDesign()) return DesignResult::kTypeUnavailable;
  return startDesign_(kind, record, coefficients);
}

}  // namespace kx9
