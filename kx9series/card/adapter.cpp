#include "kx9series/card/adapter.h"

#include <algorithm>
#include <utility>

#include "common/guard.h"
#include "common/text.h"
#include "common/win32/trace.h"
#include "kx9series/card/card_table.h"
#include "kx9series/card/poll.h"

namespace kx9::driver {
namespace {

using hi32::ReadRegister;
using hi32::WriteRegister;

// Whatever the kernel driver reports, all traffic goes through the mapped window, as it did with
// this version.
constexpr uint32_t kFixedDriverVersion = 0x40001;

constexpr int kWorkingFormat = 2;
constexpr int32_t kFormatFields[] = {0b00, 0b01, 0b11};

constexpr int32_t kResetCommand = hi32::kNonMaskable | 5;
constexpr int kResetRepetitions = 3;
constexpr DWORD kResetPauseMs = 500;
constexpr DWORD kWordLimitMs = 2000;
constexpr DWORD kClosePollMs = 5;
constexpr int kUnlockSpins = 501;

bool IsHostRegister(uint32_t offset) {
  return offset == hi32::kControl || offset == hi32::kStatus || offset == hi32::kCommandVector ||
         offset == hi32::kData;
}

// Gives another process that polls HS0 a moment to see it clear.
void SpinBriefly() {
  for (int pass = 0; pass < kUnlockSpins; ++pass) asm volatile("");
}

}  // namespace

// ---- Opening and closing

TDSP56301_PCIAdapter::~TDSP56301_PCIAdapter() {
  openCount_ = 1;
  Guarded([this] { Close(); });
}

Status TDSP56301_PCIAdapter::Open(int card) {
  if (IsHandleValid()) {
    ++openCount_;
    return Status::kOk;
  }
  if (!IsCardNumber(card) || !OpenDevice(card, DeviceKind::kPci)) return Status::kNotOpen;
  card_ = card;

  uint32_t version = 0;
  IoControl(DriverRequest::kVersion, {}, RecordBytes(version));
  Trace(" open with device driver version " + Hex(version, 8));
  Trace(" open but use fixed " + Hex(kFixedDriverVersion, 8));

  if (MapRegisters() != Status::kOk) {
    CloseDevice();
    return Status::kNotOpen;
  }
  SetTransmitFormat(kWorkingFormat);
  SetReceiveFormat(kWorkingFormat);
  flashReadCache_.clear();

  // An earlier user may have ended in the middle of a command.
  UnlockAdapter();
  FlushReceiveFifo();
  return Status::kOk;
}

Status TDSP56301_PCIAdapter::Close() {
  if (!IsHandleValid()) return Status::kOk;
  const bool unlocked = PollUntil(kWaitLimitMs, [this] {
    if (!IsAdapterLocked()) return true;
    Sleep(kClosePollMs);
    return false;
  });
  if (openCount_ > 1) {
    --openCount_;
  } else {
    UnmapRegisters();
    CloseDevice();
  }
  return unlocked ? Status::kOk : Status::kTimeout;
}

void TDSP56301_PCIAdapter::Abandon() {
  if (IsHandleValid()) UnmapRegisters();
  CloseDevice();
  KeepSetupLibraryLoaded();
}

Status TDSP56301_PCIAdapter::MapRegisters() {
  MappedWindow window{};
  if (!IoControl(DriverRequest::kMapRegisters, {}, RecordBytes(window)) || window.address == 0) {
    return Status::kNotOpen;
  }
  registers_ = {.window = window.address,
                .firstRegister = window.address,
                .control = window.address + hi32::kControl,
                .status = window.address + hi32::kStatus,
                .commandVector = window.address + hi32::kCommandVector,
                .transmit = window.address + hi32::kData,
                .receive = window.address + hi32::kData};
  return Status::kOk;
}

void TDSP56301_PCIAdapter::UnmapRegisters() {
  uint32_t input[] = {registers_.window, 0};
  ForgetRegisters();
  // Some versions of the kernel driver take the address alone.
  if (!IoControl(DriverRequest::kUnmapRegisters, RecordBytes(input), {}) &&
      GetLastError() == ERROR_INVALID_PARAMETER) {
    IoControl(DriverRequest::kUnmapRegisters, RecordBytes(input[0]), {});
  }
}

void TDSP56301_PCIAdapter::ForgetRegisters() {
  registers_ = {};
  CardSettings(card_).windowAddress = 0;
}

std::optional<DriverResources> TDSP56301_PCIAdapter::ReadResources() {
  DriverResources resources{};
  if (!IoControl(DriverRequest::kResources, {}, RecordBytes(resources))) return std::nullopt;
  return resources;
}

// ---- The lock and the flags in HCTR

Status TDSP56301_PCIAdapter::LockAdapter() {
  if (!IsMapped()) return FailLock("HardwareLock", Status::kNotOpen);
  const BusyClaim claim(busy_);
  if (!claim) return FailLock("SoftwareLock", Status::kBusy);

  const int32_t control = ReadRegister(registers_.control);
  if ((control & hi32::kLocked) != 0 || !WriteControlFlag(control, hi32::kLocked, true)) {
    return FailLock("HardwareLock", Status::kBusy);
  }
  // A late answer to an earlier command must not pass for the answer to the next.
  if (std::exchange(answerOverdue_, false)) Settle();
  return Status::kOk;
}

Status TDSP56301_PCIAdapter::UnlockAdapter() {
  if (!IsMapped()) return FailLock("HardwareUnLock", Status::kNotOpen);
  const BusyClaim claim(busy_);
  if (!claim) return FailLock("SoftwareUnLock", Status::kBusy);

  const int32_t control = ReadRegister(registers_.control);
  const bool unlocked =
      (control & hi32::kLocked) == 0 || WriteControlFlag(control, hi32::kLocked, false);
  SpinBriefly();
  return unlocked ? Status::kOk : FailLock("HardwareUnLock", Status::kBusy);
}

bool TDSP56301_PCIAdapter::IsAdapterLocked() { return ReadFlag(hi32::kLocked).value_or(true); }

Status TDSP56301_PCIAdapter::FailLock(const char* stage, Status status) const {
  Trace(Concat(" ", stage, ": failed with ", Hex(static_cast<uint32_t>(status), 8),
               " last command(", Hex(lastCommand_, 8), ") "));
  return status;
}

// True when the flag reads back as it was written.
bool TDSP56301_PCIAdapter::WriteControlFlag(int32_t control, int32_t flag, bool set) {
  WriteRegister(registers_.control, set ? control | flag : control & ~flag);
  registers_.lastControl = ReadRegister(registers_.control);
  return ((registers_.lastControl & flag) != 0) == set;
}

Status TDSP56301_PCIAdapter::ChangeFlag(int32_t flag, bool set) {
  if (!IsMapped()) return Status::kNotOpen;
  const BusyClaim claim(busy_);
  return claim && WriteControlFlag(ReadRegister(registers_.control), flag, set) ? Status::kOk
                                                                                : Status::kBusy;
}

std::optional<bool> TDSP56301_PCIAdapter::ReadFlag(int32_t flag) {
  const BusyClaim claim(busy_);
  if (!claim || !IsMapped()) return std::nullopt;
  return (ReadRegister(registers_.control) & flag) != 0;
}

// ---- Registers

Status TDSP56301_PCIAdapter::ReadHostRegister(uint32_t offset, int32_t& value) const {
  value = 0;
  if (!IsMapped()) return Status::kNotOpen;
  if (!IsHostRegister(offset)) return Status::kBadArgument;
  value = ReadRegister(registers_.window + offset);
  if (offset == hi32::kData) value = SignExtend24(value);
  return Status::kOk;
}

Status TDSP56301_PCIAdapter::WriteHostRegister(uint32_t offset, int32_t value) {
  if (!IsMapped()) return Status::kNotOpen;
  if (!IsHostRegister(offset)) return Status::kBadArgument;
  WriteRegister(registers_.window + offset, value);
  return Status::kOk;
}

void TDSP56301_PCIAdapter::WriteCommandVectorRegister(int32_t value) {
  registers_.lastCommandVector = value;
  WriteRegister(registers_.commandVector, value);
}

Status TDSP56301_PCIAdapter::SetFormat(BitField field, int code) {
  if (code < 1 || code > std::ssize(kFormatFields)) return Status::kBadArgument;
  if (!IsMapped()) return Status::kNotOpen;
  const int32_t control = field.With(ReadRegister(registers_.control), kFormatFields[code - 1]);
  WriteRegister(registers_.control, control);
  registers_.lastControl = ReadRegister(registers_.control);
  return registers_.lastControl == control ? Status::kOk : Status::kNotOpen;
}

// ---- Waits

template <typename Condition>
Status TDSP56301_PCIAdapter::Await(DWORD limitMs, Condition isMet) {
  if (!IsMapped()) return Status::kNotOpen;
  if (PollUntil(limitMs, isMet)) return Status::kOk;
  answerOverdue_ = true;
  return Status::kTimeout;
}

Status TDSP56301_PCIAdapter::WaitHostCommandDone() {
  return Await(kWaitLimitMs,
               [this] { return (ReadCommandVectorRegister() & hi32::kCommandPending) == 0; });
}

Status TDSP56301_PCIAdapter::WaitTransmitReady() {
  return Await(kWaitLimitMs,
               [this] { return (ReadStatusRegister() & hi32::kTransmitRequest) != 0; });
}

Status TDSP56301_PCIAdapter::WaitReceiveReady(DWORD limitMs) {
  return Await(limitMs, [this] { return HasWordToGive(); });
}

Status TDSP56301_PCIAdapter::Settle() {
  constexpr int32_t kIdle = hi32::kTransmitEmpty | hi32::kTransmitRequest;
  constexpr int32_t kSurplus = kIdle | hi32::kReceiveRequest;
  return Await(kWaitLimitMs, [this] {
    const int32_t queues = ReadStatusRegister() & kSurplus;
    if (queues == kSurplus) FlushReceiveFifo();
    return queues == kIdle;
  });
}

bool TDSP56301_PCIAdapter::IsStillAnswering() const {
  return answerOverdue_ && IsMapped() && HasWordToGive();
}

// ---- Host commands and words

Status TDSP56301_PCIAdapter::SendHostCommand(int32_t command) {
  lastCommand_ = command;
  if (const Status status = WaitHostCommandDone(); status != Status::kOk) return status;
  WriteCommandVectorRegister(hi32::CommandVectorWord(command));
  return WaitHostCommandDone();
}

Status TDSP56301_PCIAdapter::SendHostCommandWithWord(int32_t vector, DspWord word) {
  Status status = WaitTransmitReady();
  if (status == Status::kOk) status = SendHostCommand(vector);
  if (status == Status::kOk) status = WriteDspWord(word);
  return status;
}

Status TDSP56301_PCIAdapter::ReadDspWord(DspWord& word) {
  const Status status = WaitReceiveReady(kWordLimitMs);
  if (status == Status::kOk) word = SignExtend24(ReadRegister(registers_.receive));
  return status;
}

Status TDSP56301_PCIAdapter::WriteDspWord(DspWord word) {
  const Status status = WaitTransmitReady();
  if (status == Status::kOk) WriteRegister(registers_.transmit, word);
  return status;
}

Status TDSP56301_PCIAdapter::ReadDspBlock(std::span<DspWord> words) {
  if (!IsMapped()) return Status::kNotOpen;
  if (words.empty()) return Status::kOk;
  if (const Status status = WaitReceiveReady(kWaitLimitMs); status != Status::kOk) return status;
  // From here on the interface holds each read until the DSP has put the word.
  const uintptr_t receive = registers_.receive;
  for (DspWord& word : words) word = SignExtend24(ReadRegister(receive));
  // A card that has left the bus meanwhile reads as all ones, which would pass for values near 0 V.
  const bool gone = words.back() == hi32::kNoCard && ReadStatusRegister() == hi32::kNoCard;
  return gone ? Status::kTransferFailed : Status::kOk;
}

Status TDSP56301_PCIAdapter::WriteDspBlock(std::span<const DspWord> words) {
  if (!IsMapped()) return Status::kNotOpen;
  while (!words.empty()) {
    int32_t queues = 0;
    const Status status = Await(kWaitLimitMs, [&] {
      queues = ReadStatusRegister();
      return (queues & hi32::kTransmitRequest) != 0;
    });
    if (status != Status::kOk) return status;

    const size_t room = (queues & hi32::kTransmitEmpty) != 0 ? hi32::kQueueDepth : 1;
    const auto burst = words.first(std::min(room, words.size()));
    for (const DspWord word : burst) WriteRegister(registers_.transmit, word);
    words = words.subspan(burst.size());
  }
  return Status::kOk;
}

void TDSP56301_PCIAdapter::DropDspWords(int64_t count) {
  DspWord word = 0;
  Await(kWaitLimitMs, [&] { return count-- <= 0 || ReadDspWord(word) != Status::kOk; });
}

Status TDSP56301_PCIAdapter::FlushReceiveFifo() {
  if (!IsMapped()) return Status::kTransferFailed;
  for (int dropped = 0; dropped < hi32::kQueueDepth; ++dropped) {
    if (!HasWordToGive()) break;
    ReadRegister(registers_.receive);
  }
  return Status::kOk;
}

Status TDSP56301_PCIAdapter::HostReset() {
  if (!IsMapped()) return Status::kNotOpen;
  for (int sent = 0; sent < kResetRepetitions; ++sent) {
    SendHostCommand(kResetCommand);
    LogInterfaceState();
  }
  Sleep(kResetPauseMs);
  return WaitTransmitReady();
}

// ---- Traces

void TDSP56301_PCIAdapter::Trace(const std::string& text) const {
  TraceLine(Concat("[ADAPTER", card_, "]", text));
}

void TDSP56301_PCIAdapter::LogInterfaceState() const {
  if (!IsHandleValid()) return;
  const auto describe = [this](const char* label, uint32_t offset) {
    int32_t value = 0;
    const bool read = ReadHostRegister(offset, value) == Status::kOk;
    return Concat(label, "(", read ? Hex(value, 8) : "failed", ") ");
  };
  std::string line = " InterfaceState: " + describe("CSR", 0);
  line += describe("CTR", hi32::kControl);
  line += describe("STR", hi32::kStatus);
  line += describe("CVR", hi32::kCommandVector);
  Trace(line);
}

}  // namespace kx9::driver
