// The binding of FLTCALC. The library is loaded for one design and freed after it.
#pragma once

#include <string>
#include <vector>

#include "common/filter_design/design_records.h"
#include "common/win32/library.h"

namespace kx9 {

inline constexpr char kDesignLibraryFile[] = "FLTCALC.DLL";
inline constexpr char kEstimateOrderName[] = "EstimateOrder";
inline constexpr char kStartDesignName[] = "StartDesign";

// Far above what a card can run; it keeps a wild estimate from sizing a buffer.
inline constexpr int kHighestDesignOrder = 65535;

struct FilterDesign {
  DesignResult result;
  // FIR: order + 1 taps. IIR: SectionCount(order) sections. Zero where the library wrote nothing,
  // and empty when the kind or the order describes no filter.
  std::vector<double> coefficients;

  // An inexact design is still a filter. After any other failure the coefficients would silence
  // the signal.
  bool IsUsable() const {
    return result == DesignResult::kSuccess || result == DesignResult::kInaccurate ||
           result == DesignResult::kToleranceNotMet;
  }
};

struct PidRequest {
  int32_t controllerType;
  double p;
  double i;
  double d;
  double minimumOutput;
  double maximumOutput;
  double samplingRate;
};

struct PidDesign {
  DesignResult result;
  int triples;                       // At most kPidTriples.
  std::vector<double> coefficients;  // Three for each triple.
  // Both go to the card's controller as they are.
  double resultValue;
  int32_t resultInteger;
};

class DesignLibrary {
 public:
  explicit DesignLibrary(const std::string& path);

  bool IsLoaded() const { return static_cast<bool>(library_); }
  bool HasEstimateOrder() const { return estimateOrder_ != nullptr; }
  bool HasStartDesign() const { return startDesign_ != nullptr; }

  // Writes the order to use into the record; one below 1 means that the estimate failed. Without
  // the entry point the order stays as it is.
  void EstimateOrder(DesignKind kind, DesignRecord& record) const;

  // Without the entry point both answer kTypeUnavailable.
  FilterDesign DesignFilter(DesignKind kind, DesignRecord record) const;
  PidDesign DesignPid(const PidRequest& request) const;

 private:
  using EstimateOrderFunction = int32_t __stdcall(DesignKind kind, DesignRecord* record);
  using StartDesignFunction = DesignResult __stdcall(DesignKind kind, void* record,
                                                     double* coefficients);

  DesignResult StartDesign(DesignKind kind, void* record, double* coefficients) const;

  Library library_;
  EstimateOrderFunction* estimateOrder_;
  StartDesignFunction* startDesign_;
};

}  // namespace kx9
