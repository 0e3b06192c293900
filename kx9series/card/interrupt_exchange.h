// Host commands at interrupt time, where there is no clock, no lock object and no library.
// All of it is inline, so that it becomes part of the code that DIAdem keeps resident.
#pragma once

#include <cstdint>
#include <optional>

#include "common/bits.h"
#include "common/device/host_interface.h"
#include "kx9series/card/adapter.h"
#include "kx9series/card/dsp_commands.h"
#include "kx9series/card/functions/readout.h"
#include "kx9series/card/functions/wire_words.h"
#include "kx9series/card/register_block.h"

namespace kx9::driver {

// Holds HS0 for a scope, unless the card is in use or not ready; that is never waited for.
// An operation on a card that stops answering gives up, and answers nothing.
class InterruptExchange {
 public:
  InterruptExchange(TDSP56301_PCIAdapter& adapter, const RegisterBlock& registers)
      : adapter_(adapter), registers_(registers) {
    constexpr int32_t kReady = hi32::kTransmitEmpty | hi32::kTransmitRequest;
    control_ = hi32::ReadRegister(registers_.control);
    const int32_t status = hi32::ReadRegister(registers_.status);
    if ((control_ & hi32::kLocked) != 0 || (status & kReady) != kReady) return;

    held_ = WriteLock(true);
    // A late answer to an earlier tick must not pass for this channel's value.
    if (held_ && (status & hi32::kReceiveRequest) != 0) Drain();
  }
  ~InterruptExchange() {
    if (!held_) return;
    Drain();
    WriteLock(false);
  }
  InterruptExchange(const InterruptExchange&) = delete;
  InterruptExchange& operator=(const InterruptExchange&) = delete;

  explicit operator bool() const { return held_; }

  std::optional<int32_t> ReadAnalog(const SingleConversion& conversion) {
    const std::optional<DspWord> word =
        Ask(command::kSingleConversion, conversion.channel,
            GainWord(conversion.gain, conversion.bipolar), conversion.configuration);
    return word ? std::optional(SignExtend24(*word)) : std::nullopt;
  }

  std::optional<int32_t> ReadPort(int32_t port) { return Ask(command::kReadTtlPort, port); }

  std::optional<int32_t> ReadCounter(int32_t counter, bool twoWords) {
    const std::optional<DspWord> first = Ask(command::kCounterValue, counter);
    if (!first || !twoWords) return first;
    const std::optional<DspWord> second = Receive();
    return second ? std::optional(JoinCounterWords(*first, *second)) : std::nullopt;
  }

  void WriteAnalog(int32_t channel, int32_t code) { Ask(command::kAnalogOutput, channel, code); }

  // Follows `ReadPort` in the same scope.
  void WritePort(int32_t port, int32_t value) {
    if (Await(hi32::kTransmitEmpty)) Ask(command::kWriteTtlPort, port, value);
  }

  void WritePwmValue(int32_t channel, int32_t highTime) {
    Ask(command::kPwmValue, channel, highTime);
  }

  void WritePwmPeriod(int32_t channel, int32_t period, int32_t highTime) {
    Ask(command::kPwmDuty, channel, period, highTime);
  }

 private:
  // A read on the bus takes about a microsecond, and the DSP answers within a few.
  static constexpr int kMostPolls = 10'000;

  template <typename... Values>
  std::optional<DspWord> Ask(DspCommand command, Values... words) {
    static_assert(sizeof...(words) <= hi32::kQueueDepth);
    hi32::WriteRegister(registers_.commandVector,
                        hi32::CommandVectorWord(command.vector | hi32::kNonMaskable));
    if (command.word != DspCommand::kNone && !Send(command.word)) return std::nullopt;
    return Send(words...) ? Receive() : std::nullopt;
  }

  template <typename... Values>
  bool Send(Values... words) {
    if (!Await(hi32::kTransmitEmpty)) return false;
    (hi32::WriteRegister(registers_.transmit, words), ...);
    return true;
  }

  std::optional<DspWord> Receive() {
    if (!Await(hi32::kReceiveRequest)) return std::nullopt;
    return hi32::ReadRegister(registers_.receive);
  }

  bool Await(int32_t statusBit) {
    for (int poll = 0; poll < kMostPolls; ++poll) {
      const int32_t status = hi32::ReadRegister(registers_.status);
      if (status == hi32::kNoCard) break;
      if ((status & statusBit) != 0) return true;
    }
    adapter_.NoteAnswerOverdue();
    return false;
  }

  void Drain() {
    for (int poll = 0; poll < kMostPolls; ++poll) {
      if ((hi32::ReadRegister(registers_.status) & hi32::kReceiveRequest) == 0) return;
      hi32::ReadRegister(registers_.receive);
    }
  }

  bool WriteLock(bool locked) {
    const int32_t wanted = locked ? hi32::kLocked : 0;
    for (int poll = 0; poll < kMostPolls; ++poll) {
      hi32::WriteRegister(registers_.control, (control_ & ~hi32::kLocked) | wanted);
      if ((hi32::ReadRegister(registers_.control) & hi32::kLocked) == wanted) return true;
    }
    return false;
  }

  TDSP56301_PCIAdapter& adapter_;
  const RegisterBlock& registers_;
  int32_t control_ = 0;
  bool held_ = false;
};

}  // namespace kx9::driver
