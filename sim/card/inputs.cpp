#include "sim/card/inputs.h"

namespace kx9::sim {
namespace {

constexpr int kSteps = 4096;
constexpr int kStepsBetweenChannels = 32;
constexpr int kCodesPerStep = 256;

int32_t Step(int channel, int64_t index) {
  const int64_t fromBottom = kSteps / 2 + int64_t{channel} * kStepsBetweenChannels + index;
  return static_cast<int32_t>(fromBottom % kSteps) - kSteps / 2;
}

}  // namespace

double StaircaseVolts(int channel, int64_t index) { return Step(channel, index) * 20.0 / kSteps; }

int32_t StaircaseCode(int channel, int64_t index) { return Step(channel, index) * kCodesPerStep; }

uint32_t RisingCount(int counter, int64_t index) {
  return static_cast<uint32_t>(1000 * (int64_t{counter} + 1) + index);
}

void Inputs::SetVolts(int channel, double volts) {
  ConnectAnalog(channel, [volts](Instant) { return volts; });
}

void Inputs::SetCount(int counter, uint32_t count) {
  ConnectCounter(counter, [count](Instant) { return count; });
}

void Inputs::SetPortLevels(int port, uint32_t levels) {
  ConnectPort(port, [levels](Instant) { return levels; });
}

double Inputs::Volts(int channel, Instant instant) const {
  const auto found = analog_.find(channel);
  return found == analog_.end() ? StaircaseVolts(channel, instant.index) : found->second(instant);
}

uint32_t Inputs::Count(int counter, Instant instant) const {
  const auto found = counts_.find(counter);
  return found == counts_.end() ? RisingCount(counter, instant.index) : found->second(instant);
}

uint32_t Inputs::PortLevels(int port, Instant instant) const {
  const auto found = ports_.find(port);
  return found == ports_.end() ? 0 : found->second(instant);
}

}  // namespace kx9::sim
