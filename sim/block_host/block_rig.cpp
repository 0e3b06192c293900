/*
 * Builds signal records and places blocks that receive them. Each `Place` first stores a script in
 * `dialogs` and then has the host make the block, since the dialog runs within that call.
 */
#include "sim/block_host/block_rig.h"

namespace kx9::sim {
namespace {

template <typename Record, typename Kind>
Record Chosen(Record record, Kind kind, std::initializer_list<int> channels) {
  record.kind = kind;
  // Channels not listed keep their default selection.
  for (int channel : channels) record.selected[channel] = 1;
  return record;
}

}  // namespace

InputSignalDefinition InputSignal(InputSignalKind kind, std::initializer_list<int> channels) {
  return Chosen(DefaultInputSignal(), kind, channels);
}

OutputSignalDefinition OutputSignal(OutputSignalKind kind, std::initializer_list<int> channels) {
  return Chosen(DefaultOutputSignal(), kind, channels);
}

InputSignalDefinition BipolarInputs(std::initializer_list<int> channels) {
  InputSignalDefinition record = InputSignal(InputSignalKind::kAnalogSingleEnded, channels);
  // Sets the range of every channel, selected or not.
  for (SignalChannelEntry& channel : record.channels) channel.range = SignalInputRange::kBipolar;
  return record;
}

HostBlock& BlockRig::Place(const InputSignalDefinition& record) {
  // Captures the record by value, because the script stays in `dialogs` after this call and would
  // serve a later dialog too.
  dialogs.editInput = [record](InputSignalDefinition& edited) { edited = record; };
  return host.Place(kInputBlock);
}

HostBlock& BlockRig::Place(const OutputSignalDefinition& record) {
  dialogs.editOutput = [record](OutputSignalDefinition& edited) { edited = record; };
  return host.Place(kOutputBlock);
}

}  // namespace kx9::sim
