// What is wired to a card's analog inputs, TTL lines and counters.
#pragma once

#include <cstdint>
#include <functional>
#include <map>

namespace kx9::sim {

// When a signal is sampled.
struct Instant {
  int64_t index;   // The scan since the start; outside a scan, the earlier readings of this input.
  double seconds;  // Since the start; outside a scan, the clock's time.
};

using AnalogSignal = std::function<double(Instant)>;
using DigitalSignal = std::function<uint32_t(Instant)>;

// Until something else is connected, every input carries a signal that tells its channel and its
// scan, so that a lost, repeated or misplaced value shows.

// A staircase that every converter resolves: from 0 V + 32 steps for each channel number, one step
// of 20 V / 4096 a scan, falling back from +10 V to -10 V.
double StaircaseVolts(int channel, int64_t index);

// The same as the signed 20-bit code of the range -10 V to +10 V.
int32_t StaircaseCode(int channel, int64_t index);

// 1000 x (counter + 1), and one more with each scan.
uint32_t RisingCount(int counter, int64_t index);

class Inputs {
 public:
  void ConnectAnalog(int channel, AnalogSignal signal) { analog_[channel] = std::move(signal); }
  void ConnectCounter(int counter, DigitalSignal signal) { counts_[counter] = std::move(signal); }

  // The levels that reach those lines of a port that are inputs. Unconnected lines are low.
  void ConnectPort(int port, DigitalSignal signal) { ports_[port] = std::move(signal); }

  // The same for signals that stand still.
  void SetVolts(int channel, double volts);
  void SetCount(int counter, uint32_t count);
  void SetPortLevels(int port, uint32_t levels);

  double Volts(int channel, Instant instant) const;
  uint32_t Count(int counter, Instant instant) const;
  uint32_t PortLevels(int port, Instant instant) const;

 private:
  std::map<int, AnalogSignal> analog_;
  std::map<int, DigitalSignal> counts_;
  std::map<int, DigitalSignal> ports_;
};

}  // namespace kx9::sim
