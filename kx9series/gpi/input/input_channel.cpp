/*
 * Builds the view of one channel that the set-up code works with, and carries its reports and
 * scaling to DIAdem. The view holds copies of the record's kind and number, so changing the record
 * later does not affect it.
 */
#include "kx9series/gpi/input/input_channel.h"

namespace kx9::driver {

std::optional<InputChannel> InputChannel::Of(const InputGroup& group,
                                             const InputChannelRecord& record) {
  const std::optional<int> card = group.CardOf(record);
  if (!card) {
    ReportDriverError(DriverError::kCardNotOpen);
    return std::nullopt;
  }
  // Positions count from 1, so the last channel's position equals the channel count.
  const int32_t position = group.PositionOf(record);
  return InputChannel{.group = WithListContext(group),
                      .position = position,
                      .isLast = position == group.channelCount,
                      .card = *card,
                      .kind = record.kind,
                      .number = record.number};
}

void InputChannel::ReportNamed(DriverError error) const {
  ReportDriverError(error, HostChannelName(group, position));
}

void InputChannel::SetScaling(const Scaling& scaling) const {
  HostSetInputScaling(group, position, scaling);
}

void InputChannel::ExpectAccepted(bool accepted) const {
  // A card that has stopped answering refuses all the rest too, and one message is enough.
  if (!accepted && NoErrorPending()) ReportNamed(DriverError::kChannelRefused);
}

// An empty result and a kNoOnlineFunction handle are both reported as a refusal, and the caller
// gets kNoOnlineFunction for either.
OnlineHandle InputChannel::ExpectCreated(std::optional<OnlineHandle> function) const {
  const OnlineHandle handle = function.value_or(kNoOnlineFunction);
  ExpectAccepted(handle != kNoOnlineFunction);
  return handle;
}

}  // namespace kx9::driver
