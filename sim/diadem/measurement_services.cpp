/*
 * Answers the calls that the driver makes into the host while it is configured for a measurement
 * and runs one. The constructor enters static functions under their ordinals; these reach the
 * object through Instance(), look up the group by id or by the address of its record, and read or
 * fill it. Single values pass through slots in a context, blocks through a buffer that is lent out
 * and taken back. Calls that do not match what the host handed out are noted as breaches, and a
 * failed search for an input group yields a stray one, so that the driver can carry on.
 */
#include "sim/diadem/measurement_services.h"

#include <windows.h>

#include <algorithm>
#include <cstring>
#include <utility>

#include "common/text.h"
#include "sim/windows/clock.h"

namespace kx9::sim {
namespace {

constexpr size_t kDeviceRecordSize = 240;
constexpr uint16_t kContextId = 0x1D1D;
// Ordinary services and interrupt-time routines have a slot each. They lie eight bytes apart,
// enough for a double.
constexpr size_t kValueSlot = 0x12;
constexpr size_t kInterruptSlot = 0x1A;

// Fills what the driver is to fill, and is no value that a card gives.
constexpr int32_t kNeverWritten = 0x5EADBEEF;

// Bytes beyond the last whole value are left out.
std::span<int32_t> ValuesIn(const HostMemory& memory) {
  return {static_cast<int32_t*>(memory.Address()), memory.Bytes().size() / sizeof(int32_t)};
}

}  // namespace

// The driver calls by bare address and passes no object, hence static functions. Being nested,
// they can still use the private members of the services.
struct MeasurementServices::Entries {
  using Context = const void*;

  // Memory.

  static uint32_t WINAPI MemoryAvailable(Context context) { return With(context).memoryAvailable; }

  static int32_t WINAPI HasRoomFor(Context context, uint32_t /*values*/) {
    return With(context).hasRoomForValues;
  }

  static int32_t WINAPI Allocate(Context context, void* field, uint32_t count, uint32_t size) {
    // Nothing promises that a new block is clear.
    void* block = With(context).allocations_.emplace_back(count * size, 0xCD).Address();
    // The driver's field may lie unaligned in a packed record, so the address is copied bytewise.
    // The block stays in allocations_ until Free finds it there.
    std::memcpy(field, &block, sizeof block);
    return 1;
  }

  static void WINAPI Free(Context context, void* field, uint32_t count, uint32_t size) {
    void* block;
    std::memcpy(&block, field, sizeof block);
    // Address and total size must both match. Only the product is compared: a block of 10 x 4
    // bytes may be freed as 5 x 8. A second free of the same block finds nothing and is a breach.
    const size_t freed = With(context).allocations_.remove_if([&](const HostMemory& memory) {
      return memory.Address() == block && memory.Bytes().size() == count * size;
    });
    if (freed == 0) Instance().Breach(Concat("freed no block of ", count, " x ", size, " bytes"));
    // The field is cleared even when no block was found.
    std::memset(field, 0, sizeof block);
  }

  static void WINAPI Lock(Context context, const void* start, uint32_t length) {
    With(context).lockedRanges.push_back({start, length});
  }

  static int32_t WINAPI Unsupervise(const void* start, uint32_t length) {
    Instance().unsupervisedRanges.push_back({start, length});
    return 0;
  }

  // Set-up.

  static void WINAPI AnnounceDevices(Context context, const void* list, int32_t count) {
    // There is a single list, so the count has to be 1 however many devices it holds.
    if (list != With(context).deviceList_.Address() || count != 1) {
      Instance().Breach("announced an unknown device list");
    }
  }

  static void WINAPI AnnounceGroup(Context context, const void* record) {
    // Called only for its check: an unknown record is noted as a breach.
    With(context).InputsAt(record);
  }

  static void WINAPI AnnounceBlocks(Context context, uint32_t id, int32_t form) {
    HostInputGroup& group = Instance().Inputs(context, id);
    // Only form 8 gets a buffer, and the driver must have entered its size in values at 0x17 by
    // then, as the host leaves that at 0. A size of 1000 makes 4000 bytes.
    if (form == 8) group.blockBuffer_.emplace(group.record_.Get<uint16_t>(0x17) * sizeof(int32_t));
  }

  static void WINAPI GroupName(Context context, uint32_t id, char* text, int32_t capacity) {
    FillTextBuffer(text, capacity, Instance().AnyGroup(context, id).Name());
  }

  static void WINAPI ChannelName(Context context, uint32_t id, int32_t position, char* text,
                                 int32_t capacity) {
    // Looks up the group only to check context and id. The position itself is not checked.
    Instance().AnyGroup(context, id);
    FillTextBuffer(text, capacity, Concat("Kanal ", position));
  }

  static void WINAPI InputScaling(Context context, uint32_t id, int32_t position, double factor,
                                  double offset, int32_t code) {
    Instance().KeepScaling(Instance().Inputs(context, id), position, {factor, offset, code});
  }

  static void WINAPI OutputScaling(Context context, uint32_t id, int32_t position, double factor,
                                   double offset, int32_t code) {
    HostOutputGroup* group = With(context).FindOutputs(id);
    if (group == nullptr) return Instance().Breach("output scaling for no output group");
    Instance().KeepScaling(*group, position, {factor, offset, code});
  }

  static void WINAPI Interval(Context context, uint32_t id, double* seconds) {
    *seconds = Instance().Inputs(context, id).interval;
  }

  static void WINAPI SetInterval(Context context, uint32_t id, double seconds) {
    Instance().Inputs(context, id).intervalSet = seconds;
  }

  static uint32_t WINAPI ValuesPerChannel(Context context, uint32_t id) {
    return Instance().Inputs(context, id).valuesPerChannel;
  }

  // Only the low half of the answer means anything.
  static uint32_t WINAPI PassCount(Context context, uint32_t id) {
    return 0xDEAD0000 | Instance().Inputs(context, id).passCount;
  }

  static int32_t WINAPI SoftwareTrigger(Context context, uint32_t id) {
    return Instance().Inputs(context, id).softwareTrigger;
  }

  static int32_t WINAPI HardwareTrigger(Context context, uint32_t id) {
    return Instance().Inputs(context, id).hardwareTrigger;
  }

  static void WINAPI Conditions(Context context, uint32_t id, int32_t /*number*/, char* firstText,
                                int32_t* firstValue, int32_t* secondValue, char* secondText,
                                uint16_t* code) {
    const HostInputGroup& group = Instance().Inputs(context, id);
    // The call passes no capacity, so 50 is assumed for both texts.
    FillTextBuffer(firstText, 50, "");
    FillTextBuffer(secondText, 50, group.conditionText);
    *firstValue = *secondValue = 1;
    *code = group.conditionCode;
  }

  // Measuring.

  static void WINAPI TakeValue(Context context, uint32_t id, int32_t position) {
    Instance().KeepValue(Instance().Inputs(context, id), position, kValueSlot);
  }

  static void WINAPI FetchValue(Context context, uint32_t channelId, uint16_t channelWord,
                                uint32_t id, int32_t position, uint8_t* isNew) {
    HostOutputGroup* group = Instance().FindOutputs(id);
    // Stricter than CheckContext: the context must be this group's own, since the value is put
    // there and the driver would look for it in vain elsewhere.
    if (!group || group->context_.Address() != context ||
        !group->Names(position - 1, channelId, channelWord)) {
      return Instance().Breach("fetched the value of an unknown channel");
    }
    *isNew = group->Fetch(position - 1, kValueSlot);
  }

  static void* WINAPI BlockBuffer(Context context, uint32_t id) {
    HostInputGroup& group = Instance().Inputs(context, id);
    // Null comes back both for a group that was never announced with form 8 and for one that is
    // set to refuse.
    if (!group.blockBuffer_ || !group.givesBlockBuffer) return nullptr;
    // Filled anew for each loan, so that TakeBlock can spot places the driver did not write.
    std::ranges::fill(ValuesIn(*group.blockBuffer_), kNeverWritten);
    group.blockBufferLent_ = true;
    return group.blockBuffer_->Address();
  }

  static void WINAPI TakeBlock(Context context, uint32_t id, uint32_t channels, uint32_t scans) {
    HostInputGroup& group = Instance().Inputs(context, id);
    // The order matters: a buffer that is out on loan must exist, so it may be dereferenced
    // further on, and the channel count is confirmed before it divides. The loan ends even if the
    // block is then refused, so handing in the same block twice is a breach. A buffer of 1000
    // values takes at most 250 scans of 4 channels.
    if (!std::exchange(group.blockBufferLent_, false) || channels != group.ChannelCount() ||
        scans > ValuesIn(*group.blockBuffer_).size() / channels) {
      return Instance().Breach(Concat("no block of ", scans, " scans of ", channels, " channels"));
    }
    const std::span<int32_t> values = ValuesIn(*group.blockBuffer_).first(channels * scans);
    // A block with gaps is reported but still kept.
    if (std::ranges::count(values, kNeverWritten) != 0) Instance().Breach("a block with gaps");
    group.AppendScans(values);
    group.blockScans.push_back(scans);
  }

  static int32_t WINAPI HasEnded(Context context) {
    MeasurementServices& self = With(context);
    // Simulated time moves on with each poll, so that a driver waiting in a loop gets to see its
    // measurement progress. Without a userHasEnded function the answer stays no.
    Clock::Instance().Advance(self.pollTime);
    return self.userHasEnded && self.userHasEnded();
  }

  static void WINAPI EndPass(Context context, uint32_t id) {
    ++Instance().AnyGroup(context, id).passesEnded_;
  }

  // The measured-data file.

  static void WINAPI Text(Context context, int32_t number, char* text, int32_t capacity) {
    FillTextBuffer(text, capacity, With(context).messages_.Text(number));
  }

  static void WINAPI ComposeFileName(Context context, const char* folder, const char* name,
                                     const char* extension, char* path, int32_t capacity) {
    MeasurementServices& self = With(context);
    // The path is also kept in dataFilePaths, so it can be looked up after the call.
    FillTextBuffer(path, capacity,
                   self.dataFilePaths.emplace_back(self.DataFilePath(folder, name, extension)));
  }

  static void WINAPI DescribeDataFile(Context context, const void* record, const char* info) {
    // Takes 31 bytes whatever they are, since a NUL among them does not end the description.
    With(context).InputsAt(record).dataInfo.assign(info, 31);
  }

  // The function table of the interrupt-time routines.

  static void WINAPI TickTakeValue(uint16_t id, uint8_t low, uint8_t high, int32_t position) {
    MeasurementServices& self = WithId(id);
    // The id arrives in two bytes: 0x42 and 0x01 make 0x4201. A tick passes no context, so the
    // shared one stands in to satisfy the check in Inputs.
    self.KeepValue(self.Inputs(self.context_.Address(), high << 8 | low), position, kInterruptSlot);
  }

  static int32_t WINAPI BeginTick(uint16_t id, const void* record) {
    return WithId(id).InputsAt(record).tickVerdict;
  }

  static int32_t WINAPI IdleTick(uint16_t id, const void* record) {
    // Returns the count with this tick included, so the first answer is 1.
    return ++WithId(id).InputsAt(record).idleTicks;
  }

  static void WINAPI TickFetchValue(uint16_t id, uint32_t channelId, uint16_t channelWord,
                                    uint32_t groupId, int32_t position, uint8_t* isNew) {
    HostOutputGroup* group = WithId(id).FindOutputs(groupId);
    // Without a context to compare, the group id and the channel's id and word have to identify
    // the channel.
    if (!group || !group->Names(position - 1, channelId, channelWord)) {
      return Instance().Breach("a tick fetched the value of an unknown channel");
    }
    *isNew = group->Fetch(position - 1, kInterruptSlot);
  }

  static MeasurementServices& With(Context context) {
    // A wrong context is noted, but the call is still served.
    Instance().CheckContext(context);
    return Instance();
  }

  static MeasurementServices& WithId(uint16_t id) {
    if (id != kContextId) Instance().Breach("a tick passed a wrong id");
    return Instance();
  }
};

// The stray group has no channels, so a value or scaling meant for it is refused and noted as a
// further breach.
MeasurementServices::MeasurementServices(std::string programFolder, const MessageServices& messages,
                                         std::vector<std::string>& breaches)
    : supervision_("diadem\\GfSMDI.DLL"),
      programFolder_(std::move(programFolder)),
      messages_(messages),
      breaches_(breaches),
      deviceRecords_(std::make_unique<HostMemory>(0)),
      strayGroup_(0, Mode::kSingleValues, {}, nullptr, nullptr) {
  // Each function must have exactly the parameters that the driver passes for that ordinal: under
  // WINAPI the called function clears the stack, so a mismatch would upset the caller.
  library_.Serve(780, &Entries::Free);
  library_.Serve(781, &Entries::Allocate);
  library_.Serve(782, &Entries::ComposeFileName);
  library_.Serve(786, &Entries::Text);
  library_.Serve(787, &Entries::InputScaling);
  library_.Serve(788, &Entries::OutputScaling);
  library_.Serve(791, &Entries::SetInterval);
  library_.Serve(792, &Entries::ChannelName);
  library_.Serve(796, &Entries::GroupName);
  library_.Serve(798, &Entries::Interval);
  library_.Serve(799, &Entries::ValuesPerChannel);
  library_.Serve(800, &Entries::PassCount);
  library_.Serve(801, &Entries::SoftwareTrigger);
  library_.Serve(802, &Entries::HardwareTrigger);
  library_.Serve(804, &Entries::MemoryAvailable);
  library_.Serve(806, &Entries::HasRoomFor);
  library_.Serve(807, &Entries::Conditions);
  library_.Serve(808, &Entries::AnnounceGroup);
  library_.Serve(811, &Entries::DescribeDataFile);
  library_.Serve(817, &Entries::AnnounceBlocks);
  library_.Serve(818, &Entries::TakeValue);
  library_.Serve(819, &Entries::FetchValue);
  library_.Serve(820, &Entries::EndPass);
  library_.Serve(821, &Entries::HasEnded);
  library_.Serve(865, &Entries::BlockBuffer);
  library_.Serve(866, &Entries::TakeBlock);
  library_.Serve(880, &Entries::Lock);
  library_.Serve(884, &Entries::AnnounceDevices);
  supervision_->Serve(1, &Entries::Unsupervise);

  // The table has four-byte entries in a fixed order, by which the interrupt-time routines find
  // them.
  functionTable_.Set(0, &Entries::TickTakeValue);
  functionTable_.Set(4, &Entries::BeginTick);
  functionTable_.Set(8, &Entries::IdleTick);
  functionTable_.Set(12, &Entries::TickFetchValue);
  // The driver gets to the table in two steps: the context points to a cell, and the cell points
  // to the table.
  functionCell_.Set(0, functionTable_.Address());
  context_.Set(0x00, functionCell_.Address());
  context_.Set(0x08, kContextId);
  // The list leads to the context as well, so commands that are given only the list can still find
  // it.
  deviceList_.Set(0x0E, context_.Address());
}

std::string MeasurementServices::DataFilePath(std::string_view folder, std::string_view name,
                                              std::string_view extension) const {
  // A leading backslash or a colon in second place marks a full path, which is used as it is;
  // anything else goes below the program folder. No separator is put in, so both folders must end
  // with one.
  const bool full = folder.starts_with('\\') || (folder.size() >= 2 && folder[1] == ':');
  return Concat(full ? "" : programFolder_, folder, name, ".", extension);
}

int MeasurementServices::AddDevice(std::string_view boardName) {
  const size_t at = deviceRecords_->Bytes().size();
  const int device = at / kDeviceRecordSize + 1;
  // A HostMemory cannot grow, so a larger one replaces it, with the earlier records copied over.
  // Addresses into the old records become invalid, which is why the list is given the new one
  // below. With 240 bytes present, the new device is number 2 and starts at byte 240.
  auto records = std::make_unique<HostMemory>(at + kDeviceRecordSize);
  std::ranges::copy(deviceRecords_->Bytes(), records->Bytes().begin());
  records->SetShortText(at + 0x18, boardName);
  records->SetText(at + 0xDF, 17, Concat("Geraet ", device));
  deviceRecords_ = std::move(records);
  deviceList_.Set(0x04, static_cast<uint16_t>(device));
  deviceList_.Set(0x0A, deviceRecords_->Address());
  return device;
}

// Both low bytes count, since the function table takes them apart.
uint32_t MeasurementServices::NextGroupId() const {
  // Inputs and outputs are counted together, so ids stay unique across both kinds: the third group
  // gets 0x4203. This relies on groups being removed only all at once.
  return 0x4201 + inputGroups_.size() + outputGroups_.size();
}

HostInputGroup& MeasurementServices::AddInputGroup(Mode mode,
                                                   const std::vector<HostChannel>& channels) {
  // The group refers to the shared context itself.
  return inputGroups_.emplace_back(NextGroupId(), mode, channels, deviceList_.Address(),
                                   context_.Address());
}

HostOutputGroup& MeasurementServices::AddOutputGroup(Mode mode,
                                                     const std::vector<HostChannel>& channels) {
  // The group copies the context as it is now and then works with its own.
  return outputGroups_.emplace_back(NextGroupId(), mode, channels, deviceList_.Address(), context_);
}

// References returned by AddInputGroup and AddOutputGroup are invalid afterwards. Numbering starts
// again at 0x4201.
void MeasurementServices::RemoveGroups() {
  inputGroups_.clear();
  outputGroups_.clear();
}

void MeasurementServices::RemoveDevices() {
  deviceRecords_ = std::make_unique<HostMemory>(0);
  deviceList_.Set(0x04, uint16_t{0});
}

HostMemory* MeasurementServices::DeviceMemory(int device) {
  // The start of a device's record holds the address of the driver's block for it. Devices count
  // from 1, and the number must be one that AddDevice gave. A null address or one already freed
  // matches no allocation and gives null.
  const void* block = deviceRecords_->Get<void*>((device - 1) * kDeviceRecordSize);
  for (HostMemory& memory : allocations_) {
    if (memory.Address() == block) return &memory;
  }
  return nullptr;
}

void MeasurementServices::CheckContext(const void* context) {
  // Valid are the shared context and the copies that the output groups own.
  const bool known = context == context_.Address() ||
                     std::ranges::any_of(outputGroups_, [&](const HostOutputGroup& group) {
                       return context == group.context_.Address();
                     });
  if (!known) Breach("a service was called with an unknown context");
}

HostInputGroup& MeasurementServices::Inputs(const void* context, uint32_t id) {
  CheckContext(context);
  for (HostInputGroup& group : inputGroups_) {
    if (group.Id() == id) return group;
  }
  Breach(Concat("there is no input group ", id));
  // A reference has to come back in any case, so callers need no check of their own.
  return strayGroup_;
}

HostInputGroup& MeasurementServices::InputsAt(const void* record) {
  for (HostInputGroup& group : inputGroups_) {
    if (group.record_.Address() == record) return group;
  }
  Breach("there is no input group with that record");
  return strayGroup_;
}

// Notes no breach when nothing is found, since AnyGroup goes on to search the inputs; other
// callers must handle null.
HostOutputGroup* MeasurementServices::FindOutputs(uint32_t id) {
  const auto group = std::ranges::find(outputGroups_, id, &HostChannelGroup::Id);
  return group == outputGroups_.end() ? nullptr : &*group;
}

HostChannelGroup& MeasurementServices::AnyGroup(const void* context, uint32_t id) {
  CheckContext(context);
  // Outputs come first because their search is silent; only when Inputs fails too is the id
  // reported.
  if (HostOutputGroup* group = FindOutputs(id)) return *group;
  return Inputs(context, id);
}

void MeasurementServices::KeepScaling(HostChannelGroup& group, int32_t position,
                                      const ChannelScaling& scaling) {
  // Positions count from 1. Position 0 becomes a huge unsigned number, so the one comparison below
  // refuses it as well as those past the end.
  const size_t channel = position - 1;
  if (channel >= group.ChannelCount()) return Breach(Concat("scaling for position ", position));
  group.scalings_[channel] = scaling;
}

void MeasurementServices::KeepValue(HostInputGroup& group, int32_t position, size_t slotOffset) {
  const size_t channel = position - 1;
  if (channel >= group.ChannelCount()) return Breach(Concat("value for position ", position));
  // Read from the shared context, whichever one the driver passed.
  const int32_t value = context_.Get<int32_t>(slotOffset);
  // The value is kept all the same, so the number of values still matches the number of calls.
  if (value == kNeverWritten) Breach("a value was handed over without being written");
  group.raw_[channel].push_back(value);
  // Marks the slot as used, so that handing over again without a fresh write is noticed.
  context_.Set(slotOffset, kNeverWritten);
}

}  // namespace kx9::sim
