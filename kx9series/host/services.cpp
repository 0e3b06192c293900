/*
 * Turns DIAdem's measurement services into typed calls: integer answers become `bool`, output
 * fields become return values, and texts pass through a zeroed buffer into a `std::string`. The
 * functions keep no state of their own; what lasts lies in DIAdem's contexts and in the group
 * records. The choice of context matters. Single values travel through the value slot of the
 * group's own context, while the call that hands one over, like those for blocks, names the device
 * list's context.
 */
#include "kx9series/host/services.h"

#include "common/win32/library.h"
#include "kx9series/host/messages.h"

namespace kx9::driver {

// The ordinals are in gfsmeas.def.
extern "C" {
void WINAPI MeasFree(HostContext*, void* pointerField, uint32_t count, uint32_t elementSize);
int32_t WINAPI MeasAllocate(HostContext*, void* pointerField, uint32_t count, uint32_t elementSize);
void WINAPI MeasComposeFileName(HostContext*, const char* folder, const char* name,
                                const char* extension, char* path, int32_t capacity);
void WINAPI MeasText(HostContext*, int32_t number, char* text, int32_t capacity);
void WINAPI MeasInputScaling(HostContext*, uint32_t group, int32_t position, double factor,
                             double offset, RawType);
void WINAPI MeasOutputScaling(HostContext*, uint32_t group, int32_t position, double factor,
                              double offset, RawType);
void WINAPI MeasSetInterval(HostContext*, uint32_t group, double seconds);
void WINAPI MeasChannelName(HostContext*, uint32_t group, int32_t position, char* text,
                            int32_t capacity);
void WINAPI MeasGroupName(HostContext*, uint32_t group, char* text, int32_t capacity);
void WINAPI MeasInterval(HostContext*, uint32_t group, double* seconds);
uint32_t WINAPI MeasValuesPerChannel(HostContext*, uint32_t group);
uint16_t WINAPI MeasPassCount(HostContext*, uint32_t group);
int32_t WINAPI MeasHasSoftwareTrigger(HostContext*, uint32_t group);
int32_t WINAPI MeasHasHardwareTrigger(HostContext*, uint32_t group);
uint32_t WINAPI MeasMemoryAvailable(HostContext*);
int32_t WINAPI MeasHasRoomFor(HostContext*, uint32_t values);
void WINAPI MeasConditions(HostContext*, uint32_t group, int32_t number, void* firstText,
                           int32_t* firstValue, int32_t* secondValue, void* secondText,
                           uint16_t* code);
void WINAPI MeasAnnounceGroup(HostContext*, InputGroup*);
void WINAPI MeasDescribeDataFile(HostContext*, InputGroup*, const void* dataInfo);
void WINAPI MeasAnnounceBlocks(HostContext*, uint32_t group, int32_t form);
void WINAPI MeasTakeValue(HostContext*, uint32_t group, int32_t position);
void WINAPI MeasFetchValue(HostContext*, uint32_t channelId, uint32_t channelWord, uint32_t group,
                           int32_t position, int32_t* isNew);
void WINAPI MeasEndPass(HostContext*, uint32_t group);
int32_t WINAPI MeasHasEnded(HostContext*);
int32_t* WINAPI MeasBlockBuffer(HostContext*, uint32_t group);
void WINAPI MeasTakeBlock(HostContext*, uint32_t group, int32_t channels, int32_t scans);
void WINAPI MeasLockMemory(HostContext*, const void* start, uint32_t length);
void WINAPI MeasAnnounceDevices(HostContext*, DeviceListBlock*, int32_t listCount);
}

namespace {

// Receives a text from DIAdem.
struct DriverMessageText {
  static constexpr int32_t kCapacity = 1500;

  // The extra character lies beyond the capacity that DIAdem is told and is zero from the start,
  // so a text that fills all 1500 characters still has an end.
  char characters[kCapacity + 1] = {};

  std::string Text() const { return std::string(FieldText(characters)); }
};

// Tells DIAdem how to read a measured-data file.
struct [[gnu::packed]] DataInfoRecord {
  uint32_t valueCount = 0;
  char diskDatName[9] = {};
  std::byte zeros[6] = {};
  uint32_t valueType = 5;
  uint32_t headerLength = 0;
  uint32_t fileCount = 1;
};
// 4 bytes of count, 9 of name and 6 of zeros put `valueType` at 19, which is 0x13. Without the
// packing, alignment would move it to 20.
static_assert(offsetof(DataInfoRecord, valueType) == 0x13);
static_assert(sizeof(DataInfoRecord) == 31);

}  // namespace

uint32_t HostMemoryAvailable(HostContext* context) { return MeasMemoryAvailable(context); }

bool HostHasRoomFor(HostContext* context, uint32_t values) {
  return MeasHasRoomFor(context, values) != 0;
}

// The 16-bit `count` limits a request to 65535 elements, and a larger argument would be narrowed
// at the call. A bigger buffer therefore has to be expressed through `elementSize`.
bool HostAllocate(HostContext* context, void* pointerField, uint16_t count, uint32_t elementSize) {
  return MeasAllocate(context, pointerField, count, elementSize) != 0;
}

void HostFree(HostContext* context, void* pointerField, uint16_t count, uint32_t elementSize) {
  MeasFree(context, pointerField, count, elementSize);
}

void HostLockMemory(HostContext* context, const void* start, uint32_t length) {
  MeasLockMemory(context, start, length);
}

bool HostProtectRegisterWindow(HostContext* context, const void* window) {
  constexpr uint32_t kLockedLength = 0x999;
  constexpr uint32_t kIgnoredLength = 0xFFFF;
  using AddToIgnoreList = int32_t WINAPI(const void* start, uint32_t length);

  const Library library("GfSMDI.DLL");
  if (!library) return false;
  // A library that loads but lacks this entry still gives true; the window is then neither locked
  // nor put on the list.
  if (auto* add = library.Find<AddToIgnoreList>("fOSMiniOSAddToDynamicMemoryIgnoreList")) {
    // The lock covers 0x999 bytes, that is 2457, from the start of the window; the entry in the
    // ignore list covers 0xFFFF from the same address.
    HostLockMemory(context, window, kLockedLength);
    add(window, kIgnoredLength);
  }
  return true;
}

// The service takes a number of lists, and this one block is passed as a list of one.
void HostAnnounceDevices(DeviceListBlock& list) { MeasAnnounceDevices(list.context, &list, 1); }

void HostAnnounceGroup(InputGroup& group) { MeasAnnounceGroup(group.ListContext(), &group); }

void HostAnnounceBlocks(HostGroup group) {
  constexpr int32_t kInterleavedBlocks = 8;
  MeasAnnounceBlocks(group.context, group.id, kInterleavedBlocks);
}

std::string HostGroupName(HostGroup group) {
  DriverMessageText name;
  MeasGroupName(group.context, group.id, name.characters, name.kCapacity);
  return name.Text();
}

std::string HostChannelName(HostGroup group, int32_t position) {
  DriverMessageText name;
  MeasChannelName(group.context, group.id, position, name.characters, name.kCapacity);
  return name.Text();
}

void HostSetInputScaling(HostGroup group, int32_t position, const Scaling& scaling) {
  MeasInputScaling(group.context, group.id, position, scaling.factor, scaling.offset, scaling.type);
}

void HostSetOutputScaling(HostGroup group, int32_t position, const Scaling& scaling) {
  MeasOutputScaling(group.context, group.id, position, scaling.factor, scaling.offset,
                    scaling.type);
}

double HostSamplingInterval(HostGroup group) {
  // Starts at 0, so the caller gets 0 instead of a stray value should the service write nothing.
  double seconds = 0.0;
  MeasInterval(group.context, group.id, &seconds);
  return seconds;
}

void HostSetSamplingInterval(HostGroup group, double seconds) {
  MeasSetInterval(group.context, group.id, seconds);
}

uint32_t HostValuesPerChannel(HostGroup group) {
  return MeasValuesPerChannel(group.context, group.id);
}

uint16_t HostPassCount(HostGroup group) { return MeasPassCount(group.context, group.id); }

bool HostWantsHardwareTrigger(HostGroup group) {
  return MeasHasHardwareTrigger(group.context, group.id) != 0;
}

bool HostWantsSoftwareTrigger(HostGroup group) {
  return MeasHasSoftwareTrigger(group.context, group.id) != 0;
}

GroupConditions HostGroupConditions(HostGroup group) {
  struct Text {
    // The first four bytes of the text, read as one number: the text counts as present as soon as
    // one of them is nonzero, and `rest` is never looked at.
    uint32_t start = 0;
    char rest[46] = {};
  };
  Text firstText, secondText;
  // The service wants a place for both values, but the result rests on the texts and the code
  // alone.
  int32_t firstValue = 0, secondValue = 0;
  uint16_t code = 0;
  MeasConditions(group.context, group.id, 1, &firstText, &firstValue, &secondValue, &secondText,
                 &code);
  return {.hasText = firstText.start != 0 || secondText.start != 0, .hasCode = code != 0};
}

void HostTakeValue(const InputGroup& group, int32_t position, int32_t value) {
  // The value is no argument of the service, so it must be in the slot of the group's own context
  // before the call. The channels of a group share that slot: store and hand over one value before
  // storing the next.
  group.context->value.integer = value;
  MeasTakeValue(group.ListContext(), group.id, position);
}

bool HostFetchValue(const OutputGroup& group, const OutputChannelRecord& channel) {
  int32_t isNew = 0;
  // `PositionOf` subtracts addresses, so `channel` must be the record inside the group's own
  // array, not a copy; the third record gives 3. The group's own context is passed because the
  // caller reads the new value from there.
  MeasFetchValue(group.context, channel.channelId, channel.channelWord, group.id,
                 group.PositionOf(channel), &isNew);
  return isNew != 0;
}

std::span<int32_t> HostBlockBuffer(const InputGroup& group) {
  int32_t* buffer = MeasBlockBuffer(group.ListContext(), group.id);
  // The length counts values of all channels together, not scans. A null buffer gives an empty
  // span, which the caller must check for before writing.
  return {buffer, buffer ? group.handOverLimit : 0u};
}

// `scans` counts values per channel, so `channelCount * scans` must stay within `handOverLimit`.
// With a limit of 1000 and 3 channels, a block holds at most 333 scans, or 999 values.
void HostTakeBlock(const InputGroup& group, int32_t scans) {
  MeasTakeBlock(group.ListContext(), group.id, group.channelCount, scans);
}

bool HostHasEndedMeasurement(HostContext* context) { return MeasHasEnded(context) != 0; }

void HostEndPass(HostGroup group) { MeasEndPass(group.context, group.id); }

std::string HostDataFilePath(HostContext* context, std::string_view diskDatName) {
  constexpr int32_t kLongestPath = 255;

  DriverMessageText text;
  MeasText(context, static_cast<int32_t>(MessageFileText::kDataFolder), text.characters,
           text.kCapacity);
  // The buffer that holds the folder also receives the finished path, so the folder is gone
  // afterwards. The temporary string gives the name the terminator that a `string_view` need not
  // have, and it lives until the call returns.
  MeasComposeFileName(context, text.characters, std::string(diskDatName).c_str(), "I32",
                      text.characters, kLongestPath);
  return text.Text();
}

void HostDescribeDataFile(InputGroup& group, uint32_t valueCount, std::string_view diskDatName) {
  DataInfoRecord record{.valueCount = valueCount};
  // `copy` adds no terminator. A name of up to eight characters ends in the zeros that the field
  // starts with; characters beyond the ninth are dropped.
  diskDatName.copy(record.diskDatName, sizeof record.diskDatName);
  MeasDescribeDataFile(group.context, &group, &record);
}

}  // namespace kx9::driver
