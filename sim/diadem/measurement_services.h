// DIAdem's measurement services, with the devices, groups and memory that they work on.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <list>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "sim/diadem/groups.h"
#include "sim/diadem/host_memory.h"
#include "sim/diadem/message_services.h"
#include "sim/diadem/service_library.h"
#include "sim/windows/sole.h"

namespace kx9::sim {

struct MemoryRange {
  const void* start;
  uint32_t length;

  bool operator==(const MemoryRange&) const = default;
};

class MeasurementServices : public Sole<MeasurementServices> {
 public:
  // Texts come from the message file that `messages` has read. What the driver does wrong is added
  // to `breaches`.
  MeasurementServices(std::string programFolder, const MessageServices& messages,
                      std::vector<std::string>& breaches);

  // What the host answers.
  uint32_t memoryAvailable = 1 << 24;
  bool hasRoomForValues = true;

  // While the driver measures in one piece it keeps asking whether the user has ended the
  // measurement. Each question lets `pollTime` pass; left alone, the answer is no.
  std::chrono::microseconds pollTime{20'000};
  std::function<bool()> userHasEnded;

  std::vector<MemoryRange> lockedRanges;
  std::vector<MemoryRange> unsupervisedRanges;
  // Every name of a measured-data file that the driver has had composed.
  std::vector<std::string> dataFilePaths;

  // How DIAdem composes such a name. A folder without a drive lies in DIAdem's program folder.
  std::string DataFilePath(std::string_view folder, std::string_view name,
                           std::string_view extension) const;

  // From now on the driver cannot load GfSMDI.
  void RemoveSupervisionLibrary() { supervision_.reset(); }

  // Answers the device's number, counted from 1. Its text is "Geraet" and that number.
  int AddDevice(std::string_view boardName);
  HostInputGroup& AddInputGroup(Mode mode, const std::vector<HostChannel>& channels);
  HostOutputGroup& AddOutputGroup(Mode mode, const std::vector<HostChannel>& channels);
  void RemoveGroups();
  void RemoveDevices();

  std::list<HostInputGroup>& InputGroups() { return inputGroups_; }
  std::list<HostOutputGroup>& OutputGroups() { return outputGroups_; }
  HostMemory& Context() { return context_; }
  HostMemory& DeviceList() { return deviceList_; }

  // The block that the driver has taken for a device; null when there is none.
  HostMemory* DeviceMemory(int device);

  // A block as the driver could have asked for it.
  HostMemory& Allocate(size_t size) { return allocations_.emplace_back(size); }
  size_t BlocksNotFreed() const { return allocations_.size(); }

 private:
  struct Entries;

  uint32_t NextGroupId() const;
  void Breach(const std::string& text) { breaches_.push_back(text); }
  void CheckContext(const void* context);

  // A group that does not exist is a breach; the answer is then one that nobody looks at.
  HostInputGroup& Inputs(const void* context, uint32_t id);
  HostOutputGroup* FindOutputs(uint32_t id);
  HostChannelGroup& AnyGroup(const void* context, uint32_t id);
  HostInputGroup& InputsAt(const void* record);

  void KeepScaling(HostChannelGroup& group, int32_t position, const ChannelScaling& scaling);
  void KeepValue(HostInputGroup& group, int32_t position, size_t slotOffset);

  ServiceLibrary library_{"GfSMEAS.DLL"};
  std::optional<ServiceLibrary> supervision_;
  std::string programFolder_;
  const MessageServices& messages_;
  std::vector<std::string>& breaches_;

  HostMemory functionTable_{16};
  HostMemory functionCell_{4};
  HostMemory context_{0x1E};
  HostMemory deviceList_{0x12};
  std::unique_ptr<HostMemory> deviceRecords_;
  std::list<HostInputGroup> inputGroups_;
  std::list<HostOutputGroup> outputGroups_;
  HostInputGroup strayGroup_;
  std::list<HostMemory> allocations_;
};

}  // namespace kx9::sim
