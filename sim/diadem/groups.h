// The channel groups of a measurement, as the host keeps them.
#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "sim/diadem/host_memory.h"

namespace kx9::sim {

enum class Mode : uint32_t {
  kSingleValues = 0,
  kBuffered = 1,
  kToDisk = 3,
  kBlocks = 4,
  kInterrupt = 5,
};

struct HostChannel {
  std::string type;  // "Analog_In", "PWM_Out", ...
  int32_t number = 0;
  int device = 1;
};

struct ChannelScaling {
  double factor = 1.0;
  double offset = 0.0;
  int32_t code = 4;  // Raw values are 4: integers, 6: single precision, 7: double precision.

  bool operator==(const ChannelScaling&) const = default;
};

// Channels are counted from 0 here. The channel at index 2 of group 1 is named "Kanal 3", and the
// group "Gruppe 1".
class HostChannelGroup {
 public:
  uint32_t Id() const { return record_.Get<uint32_t>(0x00); }
  std::string Name() const;
  size_t ChannelCount() const { return scalings_.size(); }

  // What the driver has written or reported.
  Mode CurrentMode() const { return record_.Get<Mode>(0x0B); }
  void* InterruptRoutine() const { return record_.Get<void*>(0x0F); }
  std::optional<ChannelScaling> ScalingOf(size_t channel) const { return scalings_.at(channel); }
  int PassesEnded() const { return passesEnded_; }

  HostMemory& Record() { return record_; }
  HostMemory& ChannelRecords() { return channelRecords_; }

 protected:
  friend class MeasurementServices;

  struct Sizes {
    size_t record;
    size_t channelRecord;
  };

  HostChannelGroup(uint32_t id, Mode mode, size_t channelCount, void* deviceList, Sizes sizes);

  HostMemory record_;
  HostMemory channelRecords_;
  std::vector<std::optional<ChannelScaling>> scalings_;
  int passesEnded_ = 0;
};

class HostInputGroup : public HostChannelGroup {
 public:
  HostInputGroup(uint32_t id, Mode mode, const std::vector<HostChannel>& channels, void* deviceList,
                 void* context);

  // What the host answers about the group.
  double interval = 0.001;
  uint32_t valuesPerChannel = 1000;
  uint16_t passCount = 1;
  bool hardwareTrigger = false;
  bool softwareTrigger = false;
  std::string conditionText;
  uint16_t conditionCode = 0;
  bool givesBlockBuffer = true;
  int32_t tickVerdict = 0x100;  // A tick goes on while the low seven bits are 0.

  // What the driver has told the host.
  std::optional<double> intervalSet;
  std::vector<int32_t> blockScans;  // Of each block.
  std::string dataInfo;             // The bytes that describe the measured-data file.
  int idleTicks = 0;

  int KindOf(size_t channel) const;
  const void* BlockBuffer() const { return blockBuffer_.value().Address(); }
  const std::vector<int32_t>& Raw(size_t channel) const { return raw_.at(channel); }

  // The raw values with the channel's scaling applied.
  std::vector<double> Values(size_t channel) const;

  // Takes whole scans, as those of a measured-data file.
  void AppendScans(std::span<const int32_t> values);
  void ClearValues();

 private:
  friend class MeasurementServices;

  std::vector<std::vector<int32_t>> raw_;
  std::optional<HostMemory> blockBuffer_;
  bool blockBufferLent_ = false;
};

// Has a context of its own, so that a driver that takes another one is noticed.
class HostOutputGroup : public HostChannelGroup {
 public:
  using Value = std::variant<int32_t, float, double>;

  HostOutputGroup(uint32_t id, Mode mode, const std::vector<HostChannel>& channels,
                  void* deviceList, const HostMemory& modelContext);

  // The channel's next fetch gets the value as a new one; without one it gets the last, as old.
  void Queue(size_t channel, Value value) { queued_.at(channel).push_back(value); }

  int KindOf(size_t channel) const;
  HostMemory& Context() { return context_; }

 private:
  friend class MeasurementServices;

  // Puts the channel's value at that offset of the context; true when it is a new one.
  bool Fetch(size_t channel, size_t slotOffset);
  bool Names(size_t channel, uint32_t channelId, uint16_t channelWord) const;

  HostMemory context_;
  std::vector<std::deque<Value>> queued_;
  std::vector<Value> last_;
};

}  // namespace kx9::sim
