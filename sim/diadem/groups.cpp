/*
 * Builds the byte-exact records that describe channel groups to the driver, and keeps the values
 * that pass in and out. The base constructor writes the fields common to both kinds, and the
 * derived ones add a context and one record per channel at a fixed stride. Input values are stored
 * raw per channel and scaled only on request, while output values queue per channel until a fetch
 * writes them into the group's own context. Records hold bare addresses, so the device list and an
 * input group's context must outlive their use.
 */
#include "sim/diadem/groups.h"

#include <algorithm>
#include <bit>

#include "common/text.h"

namespace kx9::sim {
namespace {

constexpr size_t kInputRecordSize = 101;
constexpr size_t kOutputRecordSize = 106;

}  // namespace

// The common fields end at 0x17. An output record has its context right there and ends at 0x1B; an
// input record has a word there first, then the context at 0x19, and ends at 0x1D.
HostChannelGroup::HostChannelGroup(uint32_t id, Mode mode, size_t channelCount, void* deviceList,
                                   Sizes sizes)
    : record_(sizes.record),
      channelRecords_(channelCount * sizes.channelRecord),
      scalings_(channelCount) {
  record_.Set(0x00, id);
  record_.Set(0x04, deviceList);
  record_.Set(0x09, static_cast<uint16_t>(channelCount));
  record_.Set(0x0B, mode);
  record_.Set(0x13, channelRecords_.Address());
}

// The low byte of the id is the group's number: 0x4201 gives "Gruppe 1".
std::string HostChannelGroup::Name() const { return Concat("Gruppe ", Id() & 0xFF); }

HostInputGroup::HostInputGroup(uint32_t id, Mode mode, const std::vector<HostChannel>& channels,
                               void* deviceList, void* context)
    : HostChannelGroup(id, mode, channels.size(), deviceList, {0x1D, kInputRecordSize}),
      raw_(channels.size()) {
  record_.Set(0x19, context);
  size_t at = 0;
  for (const HostChannel& channel : channels) {
    channelRecords_.Set(at + 0x00, static_cast<uint8_t>(channel.device));
    channelRecords_.Set(at + 0x01, channel.number);
    channelRecords_.SetShortText(at + 0x06, channel.type);
    at += kInputRecordSize;
  }
}

// The constructor leaves this byte at 0, so another value has been entered since.
int HostInputGroup::KindOf(size_t channel) const {
  return channelRecords_.Get<uint8_t>(channel * kInputRecordSize + 0x05);
}

std::vector<double> HostInputGroup::Values(size_t channel) const {
  constexpr int32_t kSinglePrecision = 6;
  // Throws when no scaling has been reported for the channel.
  const ChannelScaling scaling = ScalingOf(channel).value();
  std::vector<double> values;
  for (const int32_t raw : Raw(channel)) {
    // With code 6 the integer only carries the bits of a float: 0x3F800000 counts as 1.0, not as
    // 1065353216. A number of 100 with factor 0.5 and offset 1 then gives 51.
    const double number =
        scaling.code == kSinglePrecision ? double{std::bit_cast<float>(raw)} : raw;
    values.push_back(number * scaling.factor + scaling.offset);
  }
  return values;
}

void HostInputGroup::AppendScans(std::span<const int32_t> values) {
  // Values lie scan by scan: with two channels, 10, 20, 11, 21 gives 10, 11 to the first and 20,
  // 21 to the second. Each call starts again at channel 0, so a partial scan would shift what
  // follows.
  for (size_t i = 0; i < values.size(); ++i) raw_[i % raw_.size()].push_back(values[i]);
}

void HostInputGroup::ClearValues() {
  // Only the inner vectors are emptied, since AppendScans needs one per channel to remain.
  for (std::vector<int32_t>& values : raw_) values.clear();
  blockScans.clear();
}

HostOutputGroup::HostOutputGroup(uint32_t id, Mode mode, const std::vector<HostChannel>& channels,
                                 void* deviceList, const HostMemory& modelContext)
    : HostChannelGroup(id, mode, channels.size(), deviceList, {0x1B, kOutputRecordSize}),
      context_(modelContext.Bytes().size()),
      queued_(channels.size()),
      last_(channels.size()) {
  // The copy is made once, so later changes to the model do not reach this group.
  std::ranges::copy(modelContext.Bytes(), context_.Bytes().begin());
  record_.Set(0x17, context_.Address());
  for (size_t i = 0; i < channels.size(); ++i) {
    const size_t at = i * kOutputRecordSize;
    // Id and word differ from channel to channel, so that Names can tell when the driver mixes
    // them up: index 2 has 0x770002 and 0x8802.
    channelRecords_.Set(at + 0x00, static_cast<uint32_t>(0x770000 + i));
    channelRecords_.Set(at + 0x04, static_cast<uint16_t>(0x8800 + i));
    channelRecords_.Set(at + 0x06, static_cast<uint8_t>(channels[i].device));
    channelRecords_.Set(at + 0x07, channels[i].number);
    channelRecords_.SetShortText(at + 0x0C, channels[i].type);
  }
}

int HostOutputGroup::KindOf(size_t channel) const {
  return channelRecords_.Get<uint8_t>(channel * kOutputRecordSize + 0x0B);
}

bool HostOutputGroup::Names(size_t channel, uint32_t channelId, uint16_t channelWord) const {
  const size_t at = channel * kOutputRecordSize;
  // The range is tested before the record is read. Position 0, less one, becomes a huge index and
  // fails here.
  return channel < ChannelCount() && channelRecords_.Get<uint32_t>(at) == channelId &&
         channelRecords_.Get<uint16_t>(at + 0x04) == channelWord;
}

bool HostOutputGroup::Fetch(size_t channel, size_t slotOffset) {
  const bool isNew = !queued_[channel].empty();
  if (isNew) {
    last_[channel] = queued_[channel].front();
    queued_[channel].pop_front();
  }
  // Writes four or eight bytes, depending on the type held. Before anything is queued this is the
  // integer 0.
  std::visit([&](auto value) { context_.Set(slotOffset, value); }, last_[channel]);
  return isNew;
}

}  // namespace kx9::sim
