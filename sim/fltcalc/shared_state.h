// What a test and the simulated FLTCALC share. The library is loaded anew for every design, so the
// state lives in a block of memory that both find by name.
#pragma once

#include <windows.h>

#include <array>
#include <optional>
#include <string>

#include "common/filter_design/design_records.h"
#include "common/win32/file.h"

namespace kx9::sim {

// One call of StartDesign, with the record that its kind has.
struct DesignCall {
  DesignKind kind;
  DesignRecord filter;
  PidDesignRecord pid;  // Its parameter address is no longer valid; see pidParameters.
  std::array<double, kPidParameters> pidParameters;
};

struct FltcalcState {
  // Set by the test.
  std::optional<int32_t> order;
  std::optional<DesignResult> result;
  std::array<double, 64> coefficients;
  size_t coefficientCount;

  // Set by the library.
  int loads;
  int unloads;
  std::array<DesignCall, 64> designs;
  size_t designCount;
};

class SharedFltcalcState {
 public:
  SharedFltcalcState()
      : mapping_(CreateFileMappingA(
            INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0, sizeof(FltcalcState),
            ("SimulatedFltcalc" + std::to_string(GetCurrentProcessId())).c_str())),
        state_(static_cast<FltcalcState*>(MapViewOfFile(mapping_.get(), FILE_MAP_WRITE, 0, 0, 0))) {
  }
  ~SharedFltcalcState() { UnmapViewOfFile(state_); }

  FltcalcState* operator->() const { return state_; }

 private:
  UniqueHandle mapping_;
  FltcalcState* state_;
};

}  // namespace kx9::sim
