// The output block "Datenausgabe": drives analog outputs, digital lines or the PWM output with the
// data at its input, or runs the card's function generator.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "blockpackage/host/data_block.h"
#include "blockpackage/stored_block.h"
#include "common/block_records/output_signal.h"

namespace kx9::blocks {

struct [[gnu::packed]] OutputTail {
  int32_t activeChannelCount;
  int32_t reserved4;
  int32_t daStatus;
  int32_t lastPwmValue;  // Its whole part.
  int32_t reserved16[2];
  int32_t clearedAtSetup;
};
static_assert(sizeof(OutputTail) == 28);

class CUser3 final : public StoredBlock<OutputSignalDefinition, OutputTail> {
 public:
  BlockClass GetBlockClass() const override { return BlockClass::kOutput; }
  std::string_view GetConnectors() const override;
  void SetDefaults() override;

  void Setup() override;
  void Start() override;
  void Step(ConnectorBlock& connectors) override;

 private:
  void RunDialog() override;
  void StopSignal() override;

  void SetupChannels(int32_t valuesPerStep);
  void ListOutputs(std::vector<int> outputs, ChannelDescriptor descriptor);
  void PrimeAnalogOutputs(int32_t rate);
  void StartPwm();

  // False when the block has to wait for room on the card.
  bool Write(const LockedDataBlock& block);
  bool WriteAnalog(const LockedDataBlock& block);
  void WriteLines(std::span<const float> values, int32_t channels);
  void WritePwm(std::span<const float> percentages);

  void PutFrames(std::span<const int32_t> codes, int32_t frames);
  double PwmPeriod() const;

  std::vector<int32_t> codes_;  // Kept from step to step.
  std::optional<float> lastPwmValue_;
};

}  // namespace kx9::blocks
