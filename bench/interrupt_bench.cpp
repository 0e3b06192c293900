// What one analog input costs at interrupt time, through the driver that ships.

#include "bench/measure.h"
#include "sim/diadem/diadem.h"
#include "sim/machine.h"
#include "sim/windows/allocation_counter.h"

namespace kx9::bench {
namespace {

// Measures one analog input in single-value mode over 1000 ticks, and divides the register
// accesses and allocations by the values received. Counting begins after Start, so the set-up is
// not charged to the ticks.
constexpr int kTicks = 1000;

int Run() {
  sim::Machine machine;
  const sim::Card& card = machine.Plug(sim::kFenn);
  sim::Diadem diadem(machine);
  diadem.Load();
  diadem.OpenConfiguration();
  diadem.AddDevice(sim::BoardName(card.model.name, 0));
  const auto& group = diadem.AddInputGroup(sim::Mode::kSingleValues, {{"Analog_In", 0}});
  diadem.Prepare();
  diadem.Start();

  const int64_t accessesBefore = card.RegisterAccesses();
  const sim::AllocationCounter allocations(diadem.Driver().Module());
  for (int tick = 0; tick < kTicks; ++tick) diadem.Tick();
  // The values that arrived are the divisor, not the ticks. With none at all the quotients are
  // infinite or NaN, which miss their targets.
  const double values = group.Raw(0).size();

  Report report("Interrupt time");
  report.AtMost("Register accesses for one analog value",
                (card.RegisterAccesses() - accessesBefore) / values, 16);
  report.AtMost("Allocations for one analog value", allocations.Count() / values, 0);
  return report.ExitCode();
}

}  // namespace
}  // namespace kx9::bench

int main() { return kx9::bench::Run(); }
