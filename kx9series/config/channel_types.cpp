#include "kx9series/config/channel_types.h"

#include <cstring>
#include <string_view>

#include "common/short_string.h"
#include "common/text.h"
#include "kx9series/settings/tables.h"

namespace kx9::driver {
namespace {

struct ChannelType {
  ChannelDirection direction;
  std::string_view name;
  uint32_t typeCode;  // DIAdem's own number for such a signal.
};

consteval ChannelType Offer(InputKind kind, uint32_t typeCode) {
  return {ChannelDirection::kInput, HandleName(kind), typeCode};
}

consteval ChannelType Offer(OutputKind kind, uint32_t typeCode) {
  return {ChannelDirection::kOutput, HandleName(kind), typeCode};
}

// DIAdem numbers them in this order, which is not that of the handle lists.
constexpr ChannelType kChannelTypes[] = {
    Offer(InputKind::kAnalog, 1),
    Offer(InputKind::kDigitalBit, 2),
    Offer(InputKind::kDigitalByte, 3),
    Offer(InputKind::kDigitalWord, 4),
    Offer(InputKind::kCounter, 5),
    Offer(InputKind::kHighSpeedCounter, 7),
    Offer(OutputKind::kAnalog, 10),
    Offer(OutputKind::kDigitalBit, 11),
    Offer(OutputKind::kDigitalByte, 12),
    Offer(OutputKind::kDigitalWord, 13),
    Offer(OutputKind::kPwm, 9),
    Offer(OutputKind::kAnalogFunction, 6),
    Offer(OutputKind::kFrequencyChange, 6),
    Offer(OutputKind::kRelay, 11),
};

void AnswerDeviceCount(void* answer) { std::memcpy(answer, &kHostCardCount, sizeof(int32_t)); }

void AnswerDeviceName(DeviceNameAnswer& answer) {
  SetFieldText(answer.name, Concat("KX9Series", int32_t{answer.device}));
  answer.channelTypeCount = std::size(kChannelTypes);
}

void AnswerChannelType(ChannelTypeAnswer& answer) {
  if (answer.type < 1 || answer.type > std::size(kChannelTypes)) return;
  const ChannelType& type = kChannelTypes[answer.type - 1];
  answer.direction = type.direction;
  SetFieldText(answer.name, type.name);
  SetFieldText(answer.family, "KXH9PCI");
  answer.typeCode = type.typeCode;
  answer.alwaysOne = 1;

  if (const InputKind kind = InputKindOfHandle(type.name); IsCounter(kind)) {
    for (int board = 0; board < kHostCardCount; ++board) {
      ChannelSettingsTable(board)[kind].extTakt = CounterClocking::kInternalTimer;
    }
  }
}

}  // namespace

void GetChannelTypeInfo(ChannelTypeRequest& request) {
  request.result = 0;
  void* answer = request.answer;
  if (answer == nullptr) return;
  switch (request.query) {
    case ChannelTypeQuery::kDeviceCount: return AnswerDeviceCount(answer);
    case ChannelTypeQuery::kDeviceName:
      return AnswerDeviceName(*static_cast<DeviceNameAnswer*>(answer));
    case ChannelTypeQuery::kChannelType:
      return AnswerChannelType(*static_cast<ChannelTypeAnswer*>(answer));
  }
}

}  // namespace kx9::driver
