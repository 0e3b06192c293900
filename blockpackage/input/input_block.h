// The input block "Datenerfassung": reads analog inputs, digital lines or counters.
#pragma once

#include <cstdint>
#include <span>

#include "blockpackage/host/data_block.h"
#include "blockpackage/input/analog_reader.h"
#include "blockpackage/stored_block.h"
#include "common/block_records/input_signal.h"

namespace kx9::blocks {

struct [[gnu::packed]] InputTail {
  int32_t activeChannelCount;
  int32_t reserved;
  int32_t overflowWasReported;
  double runningTime;  // Seconds.
};
static_assert(sizeof(InputTail) == 20);

class CUser1 final : public StoredBlock<InputSignalDefinition, InputTail> {
 public:
  BlockClass GetBlockClass() const override { return BlockClass::kInput; }
  std::string_view GetConnectors() const override;
  void SetDefaults() override;

  void Setup() override;
  void Start() override;
  void Step(ConnectorBlock& connectors) override;

 private:
  // What the host asks of this step.
  struct Pace {
    double rate;
    int32_t valueCount;
  };

  void RunDialog() override;
  void StopSignal() override;

  void SetupConverters();
  void SetupLines();
  void SetupCounters();

  void StepAnalog(const Pace& pace, ConnectorBlock& connectors);
  void ReportOverflowOnce();
  void ReadLines(std::span<float> row) const;
  void ReadCounters(std::span<float> row) const;

  template <typename Fill>
  void PutOutValues(const Pace& pace, ConnectorBlock& connectors, Fill fill);

  AnalogReader reader_;
};

}  // namespace kx9::blocks
