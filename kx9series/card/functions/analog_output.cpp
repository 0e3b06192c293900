/*
 * Drives the analog outputs, either by single values or as a stream of frames. For a stream,
 * groups are added and a rate set, `DA_PutData` delivers the codes, and `DaStart` sets them going
 * from the configured state. The output shares its start with the acquisition: an input stream
 * that was started while the output was prepared waits until `DaStart` or `DA_PutData` calls
 * `MeasureStart` again. `DaStop` keeps the stream for another start, and `DaReset` discards it.
 */
#include "kx9series/card/functions/analog_output.h"

#include <windows.h>

#include "common/converter_codes.h"
#include "common/number_text.h"
#include "common/rounding.h"
#include "common/text.h"
#include "kx9series/card/card_table.h"
#include "kx9series/card/functions/acquisition.h"
#include "kx9series/card/functions/dsp_parameters.h"
#include "kx9series/card/functions/wire_words.h"
#include "kx9series/card/protocol.h"

namespace kx9::driver {
namespace {

constexpr DspWord kRepeatGroup = 0xC00000;

// The output is to run this many per cent fast rather than slow.
constexpr double kRateMarginPercent = 0.012;

// What `DaClear` is answered when there was nothing to clear.
constexpr DspWord kAlreadyClear = 5;

// One row per output group, from the top of the status word down. A word of 0x800000 gives group 0
// the flags 8, whose bit 3 marks it active, and leaves groups 1 and 2 at 0.
constexpr BitField kGroupFlags[] = {{20, 4}, {16, 4}, {12, 4}};
constexpr int kGroupActiveBit = 3;

// True as well when no acquisition waits.
bool StartPreparedAcquisition(int card) {
  return !Card(card).functions.measure.ad.IsPrepared() || MeasureStart(card);
}

}  // namespace

bool AnalogOutWrite(int card, int32_t channel, int32_t code) {
  return SendConfirmed(card, command::kAnalogOutput, Words(channel, code));
}

bool OutputRangeSet(int card, bool bipolar, int32_t outputCount) {
  if (!IsCardOpen(card)) return false;
  const bool isTervano = CardSettings(card).IsTervanoInterface();
  const int32_t number = isTervano ? parameter::kTervanoRanges : parameter::kFennOptions;
  const DspWord bits = isTervano ? kTervanoBipolarBits : Bit(kBipolarOutputBit);

  const auto value = DspParamRead(card, number);
  if (!value) return false;
  // This one bit decides for both interfaces, although more bits may be written. When the range
  // already fits, nothing is sent and the outputs keep their values.
  if (TestBit(*value, kBipolarOutputBit) == bipolar) return true;
  const DspWord changed = bipolar ? *value | bits : *value & ~bits;
  if (!DspParamWrite(card, number, changed & kDspWordMask)) return false;
  // A change of range puts the outputs at the code for 0 V. If one write fails, the result is
  // false although the new range is already stored.
  for (int32_t channel = 0; channel < outputCount; ++channel) {
    if (!AnalogOutWrite(card, channel, VoltsToCode20(0))) return false;
  }
  return true;
}

bool DaGroupAdd(int card, const DaGroupDescriptor& descriptor) {
  const int32_t count = descriptor.valueCount;
  if (count < 0 || count > kMostDaGroupValues) return false;
  // For 4 values the last two words are 9 and 4. A count of 0 is accepted and sends 1 and 0.
  const auto words =
      Words(descriptor.channel, descriptor.repeat ? kRepeatGroup : 0, 2 * count + 1, count);
  if (!SendConfirmed(card, command::kAddOutputGroup, words)) return false;
  Card(card).functions.measure.da.AddGroup();
  return true;
}

bool DaSampleRateSet(int card, int32_t rate) {
  if (!IsCardOpen(card) || rate <= 0) return false;
  const int32_t clock = CardSettings(card).converterClock;
  const auto dividing = [clock](int32_t by) { return static_cast<double>(clock) / by; };
  int32_t divider = RoundToInt(dividing(rate));
  // A rate far above the clock rounds to 0, which would be divided by below.
  if (divider < 1) return false;
  // At 40 MHz, a rate of 1000 gives divider 40000 and exactly 1000 Hz, which is below the wanted
  // 1000.12. The divider drops by 4.8, rounded to 5, and 39995 yields about 1000.125 Hz. With
  // small dividers the step rounds to 0: 44100 Hz keeps 907.
  if (rate + rate * kRateMarginPercent / 100 > dividing(divider)) {
    divider -= RoundToInt(divider * kRateMarginPercent / 100);
  }
  if (!IsDividerWord(divider)) return false;

  AdapterOf(card)->Trace(Concat(" set output samplerate ", rate, " with base clock ", clock, " => ",
                                FormatThousands(dividing(divider), 8, 3), " 0x", Hex(divider, 8)));
  // Any answer counts as success here, whatever its value.
  return SendForAnswer(card, command::kOutputRate, Words(divider)).has_value();
}

bool DaStart(int card) {
  if (!IsCardOpen(card)) return false;
  Stream& output = Card(card).functions.measure.da;
  if (output.state != StreamState::kConfigured || !SendConfirmed(card, command::kStartOutput)) {
    return false;
  }
  // Must be set before the next call, because `MeasureStart` holds the acquisition back while the
  // output still counts as prepared.
  output.state = StreamState::kRunning;
  StartPreparedAcquisition(card);
  return true;
}

bool DaStop(int card) {
  if (!IsCardOpen(card)) return false;
  // Set before the command and kept if it fails, so that the host no longer counts the output as
  // running.
  Card(card).functions.measure.da.state = StreamState::kConfigured;
  return SendConfirmed(card, command::kStopOutput);
}

bool DaClear(int card) {
  const auto answer = SendForAnswer(card, command::kClearOutput);
  // A missing answer equals neither value and so gives false.
  return answer == 0 || answer == kAlreadyClear;
}

bool DaReset(int card) {
  if (!IsCardOpen(card)) return false;
  Stream& output = Card(card).functions.measure.da;
  if (output.state == StreamState::kRunning) {
    DaStop(card);
    Sleep(kStreamStopMs);
  }
  // Unlike `MeasureReset`, a failure here returns early and leaves the host's stream and scan
  // layout as they were.
  if (!DaClear(card)) return false;
  const bool confirmed = SendConfirmed(card, command::kResetOutput);
  ForgetScanLayout(card);
  output = {};
  return confirmed;
}

CardResult DA_PutData(int card, std::span<const int32_t> codes, int32_t frameWords,
                      int32_t frames) {
  if (!IsCardOpen(card)) return CardResult::kNotDone;
  // Ensures that the codes hold all the rows before `first` cuts them: 100 frames of 2 words need
  // 200 codes.
  if (!HoldsRows(codes, frameWords, frames)) return CardResult::kRejected;

  std::array<DspWord, 2> answer{};
  const Status status = ExecuteCommand(*AdapterOf(card), command::OutputData(frameWords),
                                       codes.first(frameWords * frames), answer);
  if (status != Status::kOk || answer[1] != 0) {
    AdapterOf(card)->Trace(
        Concat(" DA_PutData failed with ", Hex(answer[0], 8), " ", Hex(answer[1], 8)));
    return CardResult::kRejected;
  }
  // The DSP has taken the codes by now, so after `kAcquisitionNotStarted` a caller must not send
  // the same frames again as if they had been rejected.
  return StartPreparedAcquisition(card) ? CardResult::kOk : CardResult::kAcquisitionNotStarted;
}

DaStatusRecord DA_GetStatus(int card, int32_t groupMask) {
  if (!IsCardOpen(card)) return {};
  const auto answer = SendForTwoAnswers(card, command::kOutputStatus, Words(groupMask));
  if (!answer) {
    AdapterOf(card)->Trace(" DA_GetStatus failed");
    return {};
  }
  const auto [word, freeCount] = *answer;
  DaStatusRecord status{.filled = true, .freeCount = freeCount, .statusWord = word};
  for (size_t group = 0; group < status.groups.size(); ++group) {
    const int32_t flags = kGroupFlags[group].Of(word);
    status.groups[group] = {.active = TestBit(flags, kGroupActiveBit), .flags = flags};
    // The record as a whole is active as soon as one group is.
    status.active = status.active || status.groups[group].active;
  }
  return status;
}

}  // namespace kx9::driver
