/*
 * Takes an acquisition from its groups to a running measurement and back. `ConfigMeasure` has the
 * DSP build it, `MeasureStart` sets it going, `MeasureStop` leaves it ready for another start, and
 * `MeasureReset` discards it. The input stream's state, kept with the card, links these steps: a
 * start is sent only from the configured state, and `ConfigMeasure` itself leaves that state
 * alone. When an output stream is prepared too, the start is put off until the output begins.
 */
#include "kx9series/card/functions/acquisition.h"

#include <windows.h>

#include <algorithm>
#include <bit>

#include "common/text.h"
#include "common/win32/message_box.h"
#include "kx9series/card/card_table.h"
#include "kx9series/card/functions/measure_groups.h"
#include "kx9series/card/functions/sample_clock.h"
#include "kx9series/card/protocol.h"

namespace kx9::driver {
namespace {

// The most conversions in a scan that the Tervano interface sequences by itself.
constexpr int32_t kLongestHardwareScan = 255;

// The words that the kernel's buffer for software AD mode holds.
constexpr int32_t kSoftwareAdBuffer = 128;
constexpr int32_t kTervanoSoftwareAdBuffer = 256;

uint32_t NextPowerOfTwo(int64_t value) { return std::bit_ceil(static_cast<uint32_t>(value)); }

// Twice the wanted scans, as a power of two; cut down when the kernel's buffer is too small.
int32_t SoftwareAdBlock(int32_t size, int32_t wordsPerScan, int32_t bufferWords) {
  // A scan of 0 words counts as 1, which keeps the division below defined.
  const int32_t words = std::max(wordsPerScan, 1);
  // Computed in 64 bits, because the product can outgrow 32 bits before it is compared with the
  // buffer.
  const int64_t wanted = int64_t{2} * std::max(size, 0) * words;
  const uint32_t block = wanted <= bufferWords
                             ? NextPowerOfTwo(wanted)
                             : std::bit_floor(static_cast<uint32_t>(bufferWords / words));
  // Covers both ends: a size of 0 gives `NextPowerOfTwo(0)`, which is 1, and a scan longer than
  // the buffer, say 300 words for 256, gives 256 / 300 = 0. Either becomes 2.
  return std::max<int32_t>(block, 2);
}

}  // namespace

bool MeasureReset(int card) {
  if (!IsCardOpen(card)) return false;
  FunctionState& state = Card(card).functions;
  if (state.measure.ad.state == StreamState::kRunning) {
    MeasureStop(card);
    // Gives the stream time to end before the reset command; one that was not running skips the
    // wait.
    Sleep(kStreamStopMs);
  }
  const bool confirmed = SendConfirmed(card, command::kResetMeasurement);

  TCardSettings& settings = CardSettings(card);
  settings.oneWordGroups = 0;
  settings.twoWordGroups = 0;
  settings.realtimeFunctionCount = 0;
  ForgetScanLayout(card);
  state.realtimeFunctions.clear();
  // Clears the input stream only; the output stream has its own reset in `DaReset`.
  state.measure.ad = {};
  return confirmed;
}

std::optional<DspWord> MeasureConfigPrepare(int card) {
  return SendUnrestricted(card, command::kPrepareMeasurement);
}

CardResult ConfigMeasure(int card) {
  if (!IsCardOpen(card)) return CardResult::kFailure;
  MeasureGroupHead& head = Card(card).functions.groups.head;
  // A sum of 255 still leaves the sequencing to the interface; 256 switches to software AD mode.
  // The wish is stored in the group head, so it outlasts this call.
  if (CardSettings(card).IsTervanoInterface() && head.scanWordSum > kLongestHardwareScan) {
    AdapterOf(card)->Trace(" enable software ad mode");
    head.softwareAd = true;
  }
  if (head.softwareAd &&
      !(SoftwareAdCommand(card) && SoftwareAdSizeSend(card, head.softwareAdSize))) {
    return CardResult::kFailure;
  }

  const auto answer = SendForTwoAnswers(card, command::kConfigureMeasurement);
  if (!answer) return CardResult::kFailure;
  // Only a refusal by the DSP is shown to the user; a command that got no answer has already
  // returned as a plain failure.
  const DspWord refusal = (*answer)[1];
  if (refusal != 0) {
    ShowMessage(
        "Fehler: ConfigMeasure (InitBurst) lieferte keine Null als zweiten Wert, sondern 0x" +
        Hex(refusal, 8));
  }
  return OkOrFailure(refusal == 0);
}

CardResult DmaModeEnable(int card) {
  if (!IsCardOpen(card)) return CardResult::kFailure;
  TDSP56301_PCIAdapter& adapter = *AdapterOf(card);
  // Held across the command and its answer, so that no other exchange comes between them.
  const AdapterLock lock(adapter);
  DspWord answer = 0;
  return OkOrFailure(lock &&
                     adapter.SendHostCommandWithWord(command::kDmaMode.vector,
                                                     command::kDmaMode.word) == Status::kOk &&
                     adapter.ReadDspWord(answer) == Status::kOk && answer == 0);
}

bool IsMeasureConfigured(int card) {
  return IsCardOpen(card) && AdapterOf(card)->IsMeasureConfiguredFlag();
}

bool SetMeasureConfigured(int card) {
  return IsCardOpen(card) && AdapterOf(card)->SetMeasureConfiguredFlag() == Status::kOk;
}

bool ClearMeasureConfigured(int card) {
  return IsCardOpen(card) && AdapterOf(card)->ClearMeasureConfiguredFlag() == Status::kOk;
}

bool MeasureStart(int card) {
  if (!IsCardOpen(card)) return false;
  AdEocDelayFit(card);
  CardMeasureState& measure = Card(card).functions.measure;
  // A second start while running reports success without sending the start command again; an idle
  // stream reports failure.
  if (measure.ad.state != StreamState::kConfigured) {
    return measure.ad.state == StreamState::kRunning;
  }
  // Inputs and outputs begin together: `DaStart` comes back here.
  if (measure.da.IsPrepared()) return true;
  if (!MeasureStartCommand(card)) return false;
  measure.ad.state = StreamState::kRunning;
  return true;
}

bool MeasureStartCommand(int card) { return SendConfirmed(card, command::kStartMeasurement); }

bool MeasureStop(int card) {
  if (!IsCardOpen(card)) return false;
  const auto answer = SendForAnswer(card, command::kStopMeasurement);
  // While somebody else holds the lock, the words in the queue are theirs.
  if (!answer && !AdapterOf(card)->IsAdapterLocked()) AdapterOf(card)->FlushReceiveFifo();
  // Set whatever the DSP answered, so after a failed stop, too, the host counts the stream as
  // ready to start.
  Card(card).functions.measure.ad.state = StreamState::kConfigured;
  return answer == 0;
}

void MeasureMarkEnded(int card) {
  if (IsCardOpen(card)) Card(card).functions.measure.ad.state = StreamState::kIdle;
}

bool SoftwareAdEnable(int card) {
  if (!IsCardOpen(card)) return false;
  Card(card).functions.groups.head.softwareAd = true;
  return true;
}

bool SoftwareAdSizeSet(int card, int32_t size) {
  if (!IsCardOpen(card)) return false;
  Card(card).functions.groups.head.softwareAdSize = size;
  return true;
}

bool SoftwareAdCommand(int card) { return SendConfirmed(card, command::kSoftwareAdMode); }

bool SoftwareAdSizeSend(int card, int32_t size) {
  const auto wordsPerScan = GetWordsPerScan(card);
  if (!wordsPerScan || *wordsPerScan < 0) return false;
  // The model number decides here, whereas `ConfigMeasure` goes by the interface kind.
  const int32_t bufferWords =
      CardSettings(card).IsTervanoModel() ? kTervanoSoftwareAdBuffer : kSoftwareAdBuffer;
  return SendConfirmed(card, command::kSoftwareAdSize,
                       Words(SoftwareAdBlock(size, *wordsPerScan, bufferWords)));
}

}  // namespace kx9::driver
