// The records in which DIAdem asks for the driver's configuration and for its channel types.
#pragma once

#include <windows.h>

#include <cstddef>
#include <cstdint>

namespace kx9::driver {

enum class ConfigKind : uint32_t {
  kBoard = 0,
  kInputType = 1,
  kOutputType = 2,
  kProcessType = 3,
};

// The part of the configuration that a request is about.
struct [[gnu::packed]] ConfigSubject {
  ConfigKind kind;
  std::byte hostOwned4[4];
  char boardName[17];
  char typeName[17];
};

struct [[gnu::packed]] ConfigTextRequest {
  ConfigSubject subject;
  HGLOBAL block;    // Whoever receives the text frees its block.
  uint32_t length;  // Without the NUL.
};
static_assert(offsetof(ConfigTextRequest, subject.typeName) == 25);
static_assert(offsetof(ConfigTextRequest, block) == 42);
static_assert(offsetof(ConfigTextRequest, length) == 46);

struct [[gnu::packed]] HostChannelEntry {
  static constexpr uint32_t kListedInput = 1;

  uint32_t kind;
  int32_t number;
  char name[17];
  std::byte hostOwned25[17];
};
static_assert(sizeof(HostChannelEntry) == 42);

struct [[gnu::packed]] HostChannelList {
  std::byte hostOwned0[4];
  int32_t count;
  std::byte hostOwned8[4];
  const HostChannelEntry* entries;
};
static_assert(offsetof(HostChannelList, entries) == 12);

struct [[gnu::packed]] HardwareDialogRequest {
  ConfigSubject subject;  // Its names go both ways.
  const HostChannelList* outputs;
  const HostChannelList* inputs;
};
static_assert(offsetof(HardwareDialogRequest, inputs) == 46);

enum class ChannelTypeQuery : uint32_t {
  kDeviceCount = 0,  // Answered with a 32-bit word.
  kDeviceName = 1,
  kChannelType = 2,
};

struct [[gnu::packed]] ChannelTypeRequest {
  int32_t result;
  ChannelTypeQuery query;
  void* answer;
};

struct [[gnu::packed]] DeviceNameAnswer {
  int32_t device;  // From DIAdem.
  char name[17];
  uint32_t channelTypeCount;
};
static_assert(offsetof(DeviceNameAnswer, channelTypeCount) == 21);

enum class ChannelDirection : uint32_t { kInput = 1, kOutput = 2 };

struct [[gnu::packed]] ChannelTypeAnswer {
  uint32_t type;  // From DIAdem, counted from 1.
  ChannelDirection direction;
  std::byte hostOwned8[17];
  char name[17];
  char family[21];
  uint32_t typeCode;
  uint32_t alwaysOne;
};
static_assert(offsetof(ChannelTypeAnswer, name) == 25);
static_assert(offsetof(ChannelTypeAnswer, typeCode) == 63);

}  // namespace kx9::driver
