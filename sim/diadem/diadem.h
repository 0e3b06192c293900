// A small DIAdem: it loads the driver that ships and calls nothing but its exports.
//
//   Diadem diadem(system);
//   diadem.Load();
//   diadem.OpenConfiguration();
//   diadem.AddDevice("fennPCI/HS_0");
//   HostInputGroup& inputs = diadem.AddInputGroup(Mode::kBlocks, {{"Analog_In", 0}});
//   diadem.Prepare();
//   diadem.Start();
//   system.clock.Advance(100ms);
//   diadem.Transfer();
//   diadem.Finish();
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "sim/diadem/groups.h"
#include "sim/diadem/measurement_services.h"
#include "sim/diadem/message_services.h"
#include "sim/windows/loaded_dll.h"
#include "sim/windows/system.h"

namespace kx9::sim {

// The name under which the driver lists a card.
std::string BoardName(std::string_view modelName, int card);

// Copies the shipped caption files into the host's folder, as an installation does.
void InstallCaptionFiles(const HostFolder& folder);

// What a configuration text or a dialog is about.
struct Subject {
  int32_t kind;
  std::string board;
  std::string type;

  static Subject Board(std::string board) { return {0, std::move(board)}; }
  static Subject Inputs(std::string board, std::string type) {
    return {1, std::move(board), std::move(type)};
  }
  static Subject Outputs(std::string board, std::string type) {
    return {2, std::move(board), std::move(type)};
  }

  bool operator==(const Subject&) const = default;
};

// A channel as the hardware dialog is told of it. Its input page lists those of kind 1.
struct DialogChannel {
  std::string name;
  int32_t number;
  int32_t kind = 1;
};

// Cards and channels of variables are counted from 1.
struct Variable {
  std::string_view name;
  int32_t card = 1;
  int32_t channel = 1;
};

class Diadem {
 public:
  // The system's host folder is DIAdem's program folder.
  explicit Diadem(const System& system);
  ~Diadem() { Unload(); }

  MessageServices& Messages() { return messages_; }
  MeasurementServices& Services() { return services_; }
  const std::vector<Report>& Errors() const { return messages_.errors; }
  const std::vector<Report>& Warnings() const { return messages_.warnings; }
  void ClearReports();

  // What the driver did that a host need not put up with. A test expects none.
  const std::vector<std::string>& Breaches() const { return breaches_; }
  std::vector<std::string> TakeBreaches() { return std::exchange(breaches_, {}); }

  // The driver's life. Unloading a driver that is not loaded does nothing.
  void Load();
  void Unload();
  const LoadedDll& Driver() const { return driver_.value(); }

  // The exports as they are.
  void DeviceCommand(uint32_t command, void* data);
  void UserCommand(uint32_t command, void* data);
  int32_t CallBack(uint32_t code, uint32_t index, void* data);
  int32_t VariableCommand(uint32_t variable, uint32_t command, int32_t card, int32_t channel,
                          void* value);

  // Configuration. Opening it starts the cards and lists them, so it comes before any board name.
  void OpenConfiguration() { UserCommand(6, nullptr); }
  void CloseConfiguration() { UserCommand(7, nullptr); }
  std::string Text(const Subject& subject);
  void SetText(const Subject& subject, std::string_view text);

  // Sets the keys of lines such as "SMS=1" or "PGA=0|2|", and leaves the others.
  void Configure(const Subject& subject, const std::vector<std::string>& lines);

  // Returns when the hardware dialog is closed, with the names that the driver leaves behind.
  Subject ShowDialog(const Subject& subject, const std::vector<DialogChannel>& channels);

  // Variables, found by name in the driver's catalogue. `Value` is int32_t, double or std::string.
  template <typename Value>
  Value Get(const Variable& variable);
  template <typename Value>
  void Set(const Variable& variable, const Value& value);

  // What is to be measured.
  int AddDevice(std::string_view boardName) { return services_.AddDevice(boardName); }
  HostInputGroup& AddInputGroup(Mode mode, const std::vector<HostChannel>& channels) {
    return services_.AddInputGroup(mode, channels);
  }
  HostOutputGroup& AddOutputGroup(Mode mode, const std::vector<HostChannel>& channels) {
    return services_.AddOutputGroup(mode, channels);
  }
  void RemoveGroups() { services_.RemoveGroups(); }

  // A measurement of all groups, in its four stages. `Start` runs the whole of a buffered
  // measurement or one to disk. `Tick` takes the place of `Transfer` for interrupt-time routines.
  void Prepare();
  void Start();
  void Transfer();
  void Tick();
  void Finish();

  // The commands that the stages are made of.
  void InitBoards() { DeviceCommand(0, services_.Context().Address()); }
  void InitDevices() { DeviceCommand(1, services_.DeviceList().Address()); }
  void InitInputs(HostInputGroup& group) { DeviceCommand(2, group.Record().Address()); }
  void InitOutputs(HostOutputGroup& group) { DeviceCommand(3, group.Record().Address()); }
  void Finalize() { DeviceCommand(5, services_.DeviceList().Address()); }
  void Control(HostChannelGroup& group, uint32_t subCode) { ControlCommand(6, group, subCode); }
  void TransferInputs(HostInputGroup& group) { DeviceCommand(7, group.Record().Address()); }
  void TransferOutputs(HostOutputGroup& group) { DeviceCommand(8, group.Record().Address()); }
  void SignalEnd(HostInputGroup& group) { ControlCommand(9, group, 0); }
  void Stop() { DeviceCommand(10, services_.DeviceList().Address()); }
  void ResetOutputs(HostOutputGroup& group) { DeviceCommand(11, group.Record().Address()); }
  void EndInputs(HostInputGroup& group) { DeviceCommand(12, group.Record().Address()); }
  void CloseDevices() { DeviceCommand(13, services_.DeviceList().Address()); }
  void Tick(HostChannelGroup& group);

  // The path of the measured-data file of that name in the folder that the message file gives, and
  // its values.
  std::string DataFilePath(std::string_view name = "KX9PCI") const;
  std::vector<int32_t> DataFileValues(std::string_view name = "KX9PCI") const;

 private:
  void ControlCommand(uint32_t command, HostChannelGroup& group, uint32_t subCode);
  uint32_t VariableIndex(std::string_view name);

  std::vector<std::string> breaches_;
  MessageServices messages_;
  MeasurementServices services_;
  std::optional<LoadedDll> driver_;
};

}  // namespace kx9::sim
