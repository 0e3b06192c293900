// Puts the simulated FLTCALC into a host's folder, tells it what to answer and sees its calls.
// Left alone it designs windowed FIR filters, Butterworth IIR filters and PID controllers.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "sim/fltcalc/shared_state.h"
#include "sim/windows/host_folder.h"
#include "sim/windows/loaded_dll.h"

namespace kx9::sim {

class Fltcalc {
 public:
  // Like a real host's folder, this one joins the loader's search order.
  explicit Fltcalc(const HostFolder& folder);
  ~Fltcalc();

  // From the next load on, the library lacks kEstimateOrderName or kStartDesignName.
  void RemoveEntryPoint(std::string_view name);

  // Spares a test with thousands of designs the loading of the library for each of them.
  void KeepLoaded();

  // What EstimateOrder writes, whatever the record asks for.
  void AnswerOrder(int32_t order) { state_->order = order; }

  // What StartDesign answers. Only an inexact design still fills the buffer.
  void AnswerResult(DesignResult result) { state_->result = result; }

  // What StartDesign writes in place of a design of its own; no more than the order has room for.
  void AnswerCoefficients(const std::vector<double>& coefficients);

  std::vector<DesignCall> Designs() const;
  int Loads() const { return state_->loads; }
  bool IsLoaded() const { return state_->loads != state_->unloads; }

 private:
  const HostFolder& folder_;
  SharedFltcalcState state_;
  std::optional<LoadedDll> kept_;
};

}  // namespace kx9::sim
