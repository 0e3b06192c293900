#include "kx9series/card/protocol.h"

#include <algorithm>

#include "common/text.h"
#include "common/win32/trace.h"
#include "kx9series/card/adapter.h"
#include "kx9series/card/card_table.h"

namespace kx9::driver {
namespace {

// The vectors that no restricted card has, and those that only one with large buffers has.
constexpr int32_t kNeverOnRestricted[] = {114, command::kAcquisitionVector, command::kOutputVector};
constexpr int32_t kOnlyWithLargeBuffers[] = {
    88, 89, 90, 91, 92, 93, 94, 104, 105, 107, 108, 109, 110, command::kRealtimeVector};

// The system commands below this word need large buffers too.
constexpr int32_t kFirstUnrestrictedSystemWord = 10;

bool IsWithheld(const TCardSettings& settings, DspCommand command) {
  if (!settings.restricted) return false;
  if (std::ranges::count(kNeverOnRestricted, command.vector) > 0) return true;
  if (settings.largeBuffers) return false;
  if (command.vector == command::kSystemVector) return command.word < kFirstUnrestrictedSystemWord;
  return std::ranges::count(kOnlyWithLargeBuffers, command.vector) > 0;
}

bool IsDataChannel(DspCommand command) {
  return command.vector == DspCommand::kNone && command.word == DspCommand::kNone;
}

// The DSP may go on talking after these, as it does when it tells its version.
bool SkipsSettling(DspCommand command) {
  return command.vector == command::kSystemVector || command.word == command::kKernelVersion.word;
}

Status Announce(TDSP56301_PCIAdapter& adapter, DspCommand command) {
  if (adapter.IsStillAnswering()) return Status::kTimeout;
  if (IsDataChannel(command)) return Status::kOk;
  if (command.vector < 0 || command.word < DspCommand::kNone) return Status::kTransferFailed;
  if (command.word == DspCommand::kNone) return adapter.SendHostCommand(command.vector);
  return adapter.SendHostCommandWithWord(command.vector, command.word);
}

void TraceFailure(const TDSP56301_PCIAdapter& adapter, const char* heading, DspCommand command,
                  size_t outCount, int32_t inCount) {
  adapter.Trace(heading);
  TraceLine(Concat("    InterruptVector=", command.vector));
  TraceLine(Concat("    InterruptCommand=", command.word));
  TraceLine(Concat("    CommandOutLength=", outCount));
  TraceLine(Concat("    CommandInLength=", inCount));
  TraceLine(std::string(31, '-'));
}

bool Fits(int64_t count, WordsIn in) { return count >= 0 && count <= std::ssize(in); }

// Takes an answer for which there is no room, so that the DSP is free for the next command.
Status Drain(TDSP56301_PCIAdapter& adapter, int64_t count) {
  adapter.DropDspWords(count);
  adapter.FlushReceiveFifo();
  return Status::kTransferFailed;
}

CountedAnswer ExchangeCounted(TDSP56301_PCIAdapter& adapter, DspCommand command, WordsOut out,
                              WordsIn in, int32_t factor) {
  CountedAnswer answer{Announce(adapter, command)};
  if (answer.status == Status::kOk) answer.status = adapter.ReadDspBlock({&answer.count, 1});
  if (answer.status == Status::kOk) answer.status = adapter.WriteDspBlock(out);
  if (answer.status != Status::kOk) return answer;

  const int64_t length = int64_t{answer.count} * factor;
  answer.status = answer.count >= 0 && Fits(length, in) ? adapter.ReadDspBlock(in.first(length))
                                                        : Drain(adapter, length);
  return answer;
}

Status CountFailure(const TDSP56301_PCIAdapter& adapter, Status status) {
  if (status != Status::kOk) ++Card(adapter.CardNumber()).failedCommands;
  return status;
}

bool Send(int card, DspCommand command, WordsOut out, WordsIn in) {
  TDSP56301_PCIAdapter* adapter = AdapterOf(card);
  return adapter != nullptr && ExecuteCommand(*adapter, command, out, in) == Status::kOk;
}

Status ChangeParameterBit(TDSP56301_PCIAdapter& adapter, int32_t number, int bit, bool set) {
  DspWord value = 0;
  if (ReadDspParameter(adapter, number, value) != Status::kOk) return Status::kBusy;
  if (TestBit(value, bit) == set) return Status::kOk;
  const bool changed =
      WriteDspParameter(adapter, number, WithBit(value, bit, set)) == Status::kOk &&
      ReadDspParameter(adapter, number, value) == Status::kOk && TestBit(value, bit) == set;
  return changed ? Status::kOk : Status::kBusy;
}

}  // namespace

Status ExchangeWords(TDSP56301_PCIAdapter& adapter, DspCommand command, WordsOut out, WordsIn in) {
  if (!adapter.IsHandleValid()) return Status::kNotOpen;
  Status status = Announce(adapter, command);
  if (status == Status::kOk) status = adapter.WriteDspBlock(out);
  if (status == Status::kOk) status = adapter.ReadDspBlock(in);
  if (!SkipsSettling(command)) {
    const Status settled = adapter.Settle();
    if (status == Status::kOk) status = settled;
  }
  if (status != Status::kOk) TraceFailure(adapter, "::", command, out.size(), in.size());
  return status;
}

Status ExecuteCommand(TDSP56301_PCIAdapter& adapter, DspCommand command, WordsOut out, WordsIn in) {
  if (IsWithheld(CardSettings(adapter.CardNumber()), command)) {
    std::ranges::fill(in, 0);
    return Status::kOk;
  }
  const AdapterLock lock(adapter);
  if (!lock) {
    TraceLine("Lock failed");
    return CountFailure(adapter, Status::kNotOpen);
  }
  return CountFailure(adapter, ExchangeWords(adapter, command, out, in));
}

CountedAnswer ExecuteCommandVariable(TDSP56301_PCIAdapter& adapter, DspCommand command,
                                     WordsOut out, WordsIn in) {
  const AdapterLock lock(adapter);
  if (!lock) return {Status::kNotOpen};

  int32_t count = 0;
  const Status status = ExchangeWords(adapter, command, out, {&count, 1});
  if (status != Status::kOk) return {status};
  if (!Fits(count, in)) {
    TraceFailure(adapter, "::", command, out.size(), count);
    return {Drain(adapter, count), count};
  }
  return {ExchangeWords(adapter, command::kDataChannel, {}, in.first(count)), count};
}

CountedAnswer ExecuteCommandCounted(TDSP56301_PCIAdapter& adapter, DspCommand command, WordsOut out,
                                    WordsIn in, int32_t factor) {
  const bool factorIsFirstWord = factor == 0 || command.word != DspCommand::kNone;
  if (IsDataChannel(command) || (factorIsFirstWord && out.empty())) return {Status::kBadArgument};
  if (!adapter.IsHandleValid()) return {Status::kNotOpen};

  const AdapterLock lock(adapter);
  if (!lock) return {Status::kBusy};
  const BusyClaim claim = adapter.ClaimBusyFlag();
  if (!claim) return {Status::kBusy};

  const CountedAnswer answer =
      ExchangeCounted(adapter, command, out, in, factorIsFirstWord ? out.front() : factor);
  if (answer.status != Status::kOk) {
    TraceFailure(adapter, "::C2:", command, out.size(), answer.count);
  }
  return answer;
}

std::optional<DspWord> SendForAnswer(int card, DspCommand command, WordsOut out) {
  DspWord answer = 0;
  if (!Send(card, command, out, {&answer, 1})) return std::nullopt;
  return answer;
}

bool SendConfirmed(int card, DspCommand command, WordsOut out) {
  const std::optional<DspWord> answer = SendForAnswer(card, command, out);
  if (answer.value_or(0) != 0) CountFailure(*AdapterOf(card), Status::kNotConfirmed);
  return answer == 0;
}

bool SendWithoutAnswer(int card, DspCommand command, WordsOut out) {
  return Send(card, command, out, {});
}

std::optional<std::array<DspWord, 2>> SendForTwoAnswers(int card, DspCommand command,
                                                        WordsOut out) {
  std::array<DspWord, 2> answer{};
  if (!Send(card, command, out, answer)) return std::nullopt;
  return answer;
}

std::optional<DspWord> SendUnrestricted(int card, DspCommand command, WordsOut out) {
  TDSP56301_PCIAdapter* adapter = AdapterOf(card);
  if (adapter == nullptr) return std::nullopt;
  const AdapterLock lock(*adapter);
  DspWord answer = 0;
  if (!lock || ExchangeWords(*adapter, command, out, {&answer, 1}) != Status::kOk) {
    return std::nullopt;
  }
  return answer;
}

Status ReadDspParameter(TDSP56301_PCIAdapter& adapter, int32_t number, DspWord& value) {
  DspWord answer = 0;
  const Status status =
      ExecuteCommand(adapter, command::kReadParameter, Words(number), {&answer, 1});
  if (status == Status::kOk) value = answer;
  return status;
}

Status WriteDspParameter(TDSP56301_PCIAdapter& adapter, int32_t number, DspWord value) {
  DspWord answer = 0;
  const Status status =
      ExecuteCommand(adapter, command::kWriteParameter, Words(number, value), {&answer, 1});
  return status == Status::kOk && answer != 0 ? CountFailure(adapter, Status::kNotConfirmed)
                                              : status;
}

Status SetDspParameterBit(TDSP56301_PCIAdapter& adapter, int32_t number, int bit) {
  return ChangeParameterBit(adapter, number, bit, true);
}

Status ClearDspParameterBit(TDSP56301_PCIAdapter& adapter, int32_t number, int bit) {
  return ChangeParameterBit(adapter, number, bit, false);
}

}  // namespace kx9::driver
