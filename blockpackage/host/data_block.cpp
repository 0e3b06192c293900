#include "blockpackage/host/data_block.h"

#include <algorithm>

namespace kx9::blocks {

std::span<float> LockedDataBlock::Values() const {
  const std::span<float> room = Room();
  if (room.empty()) return {};
  return room.first(std::clamp<int32_t>(int32_t{Header()->valueCount}, 0, room.size()));
}

bool LockedDataBlock::Describe(const SignalDescription& signal, int32_t valueCount,
                               int32_t channelCount) {
  HostDataBlock* header = Header();
  if (header == nullptr || std::ssize(Room()) < valueCount) return false;
  header->valueCount = valueCount;
  header->form = signal.form;
  header->type = signal.type;
  header->y0 = signal.y0;
  header->yRange = signal.yRange;
  header->channelCount = channelCount;
  return true;
}

std::span<float> LockedDataBlock::Room() const {
  if (Header() == nullptr) return {};
  const std::span<std::byte> bytes = memory_.Bytes().subspan(sizeof(HostDataBlock));
  return {reinterpret_cast<float*>(bytes.data()), bytes.size() / sizeof(float)};
}

}  // namespace kx9::blocks
