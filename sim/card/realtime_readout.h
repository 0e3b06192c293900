// The readout that samples counters on a clock of its own.
#pragma once

#include <vector>

#include "sim/card/command.h"
#include "sim/card/front_end.h"
#include "sim/card/scan_buffer.h"

namespace kx9::sim {

class RealtimeReadout : public ScanBuffer {
 public:
  RealtimeReadout(const FrontEnd& frontEnd, Clock& clock, Breaches& breaches)
      : ScanBuffer(clock, breaches), frontEnd_(frontEnd) {}

  struct Counter {
    Source source;
    int words;  // In a scan.
  };

  // The counters of a scan, in the order in which they were added.
  const std::vector<Counter>& Counters() const { return counters_; }

  // The kernel's side.
  void Add(const Words& descriptor);
  void Reset();
  Words Status();
  Words FetchWords(int scans);

 private:
  const FrontEnd& frontEnd_;
  std::vector<Counter> counters_;
};

}  // namespace kx9::sim
