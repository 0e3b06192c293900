/*
 * Turns the trigger settings of an analog channel into entries of the card's trigger list and
 * keeps their ids, so that one later call can name the triggers that act on the measurement.
 * AddTriggerEntry runs once per channel and appends to the id tables in the card's state.
 * AddStartStopTrigger reads those tables, so it has to follow the last channel. SetupTtlChannel
 * works apart from both and touches only the digital lines that a trigger drives.
 */
#include "blockpackage/input/triggers.h"

#include "blockpackage/card/card_dll.h"
#include "blockpackage/card/card_state.h"
#include "common/bits.h"
#include "common/device/digital_lines.h"

namespace kx9::blocks {
namespace {

constexpr int32_t kStartEnablesStop = 0xFFFFFF;
constexpr int32_t kStopEnablesStart = 0x55AA55;

// A trigger that is off yields the default arguments, whatever else its record entry holds.
TriggerArguments ArgumentsOf(const SignalTriggerEntry& trigger) {
  if (!trigger.on) return {};
  TriggerArguments arguments{
      .on = trigger.on,
      .type = static_cast<int32_t>(trigger.type),
      .threshold1 = trigger.threshold1,
      .threshold2 = trigger.threshold2,
      .enabledFromStart = trigger.enabledFromStart,
  };
  if (trigger.setsOutput == 1 && IsLineOfWord(trigger.line)) {
    arguments.lineMask = trigger.level == 0 ? ~Bit(trigger.line) : Bit(trigger.line);
    if (trigger.level == 0) arguments.action = LineAction::kKeepBits;
    if (trigger.level == 1) arguments.action = LineAction::kSetBits;
  }
  return arguments;
}

// Of two triggers, the one that is enabled from the start enables the other when it fires.
void Couple(TriggerArguments& start, TriggerArguments& stop, int32_t retriggerable) {
  // Coupling needs two active triggers of which exactly one is enabled from the start. If both or
  // neither are, the pair stays independent.
  if (!start.on || !stop.on) return;
  const bool startLeads = start.enabledFromStart == 1 && stop.enabledFromStart == 0;
  const bool stopLeads = start.enabledFromStart == 0 && stop.enabledFromStart == 1;

  if (startLeads && (retriggerable == 0 || retriggerable == 1)) {
    start.couplingMode = 1;
    start.couplingWord = kStartEnablesStop;
  }
  // Here the coupling runs both ways: start enables stop, and stop enables start again.
  if (startLeads && retriggerable == 1) {
    stop.couplingMode = 1;
    stop.couplingWord = kStopEnablesStart;
  }
  if (stopLeads && retriggerable == 0) stop.couplingMode = 1;
}

// The count doubles as the index of the next free slot, and a full table throws instead of being
// written past its end.
void NoteTrigger(TriggerTable& table, const SignalTriggerEntry& trigger, OnlineId id) {
  if (trigger.on && trigger.actsOnMeasurement) table.ids.at(table.count++) = id;
}

void PresetLine(int card, const SignalTriggerEntry& trigger) {
  const CardInfoHead& info = CardState(card).info;
  const bool cardHasLine = IsLineOfWord(trigger.line) && trigger.line < info.ttlLines.count;
  if (!trigger.on || !trigger.setsOutput || !cardHasLine) return;
  CardDll().TTL_SetDirection(card, trigger.line, LineDirection::kOutput);
  // The line number is split into port and bit, which depends on the card family. The port is then
  // read, changed in one bit and written back, so its other lines keep their levels.
  const auto [port, bit] = PlaceOfLine(trigger.line, info.IsTervano());
  const int32_t word = CardDll().TTL_GetChannel(card, port);
  CardDll().TTL_PutChannel(card, port, WithBit(word, bit, trigger.levelAtStart != 0));
}

}  // namespace

OnlineId AddTriggerEntry(const InputSignalDefinition& record, int channel) {
  const SignalChannelEntry& entry = record.channels[channel];
  TriggerArguments start = ArgumentsOf(entry.startTrigger);
  TriggerArguments stop = ArgumentsOf(entry.stopTrigger);
  Couple(start, stop, record.retriggerable);

  int32_t unused = 0;
  OnlineId startId = 0;
  OnlineId stopId = 0;
  // KX9DLL gets pointers to locals of this method, so they are valid only until it returns.
  start.unusedResult = stop.unusedResult = &unused;
  start.id = &startId;
  stop.id = &stopId;
  CardDll().SetTriggerEntry(record.card, start, stop);

  CardRunState& state = CardState(record.card);
  // The ids can be noted only after SetTriggerEntry, which fills them in through the pointers.
  NoteTrigger(state.startTriggers, entry.startTrigger, startId);
  NoteTrigger(state.stopTriggers, entry.stopTrigger, stopId);
  if (start.on) return startId;
  return stop.on ? stopId : kNoOnlineId;
}

void SetupTtlChannel(const InputSignalDefinition& record, int channel) {
  PresetLine(record.card, record.channels[channel].startTrigger);
  PresetLine(record.card, record.channels[channel].stopTrigger);
}

void AddStartStopTrigger(const InputSignalDefinition& record) {
  const CardRunState& state = CardState(record.card);
  // Without a trigger that acts on the measurement, the card gets no start and stop setting at
  // all.
  if (state.startTriggers.count == 0 && state.stopTriggers.count == 0) return;
  CardDll().SetStartStoptrigger(
      record.card, {.waitForStartTrigger = record.waitForStartTrigger,
                    .startCount = state.startTriggers.count,
                    .startIds = state.startTriggers.ids.data(),
                    .stopCount = state.stopTriggers.count,
                    .stopIds = state.stopTriggers.ids.data(),
                    .pretriggerCount = record.pretriggerOn == 1 ? record.pretriggerCount : 0,
                    .posttriggerCount = record.posttriggerOn == 1 ? record.posttriggerCount : 0});
}

}  // namespace kx9::blocks
