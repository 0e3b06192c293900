// A card's DSP host interface: the lock, the flags on the card, host commands and data words.
#pragma once

#include <atomic>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "common/bits.h"
#include "common/device/host_interface.h"
#include "kx9series/card/device.h"
#include "kx9series/card/register_block.h"
#include "kx9series/card/status.h"

namespace kx9::driver {

// The software stage of the adapter lock. It does not wait: a flag that is taken is refused.
class BusyClaim {
 public:
  explicit BusyClaim(std::atomic_flag& busy) : busy_(busy), claimed_(!busy.test_and_set()) {}
  ~BusyClaim() {
    if (claimed_) busy_.clear();
  }
  BusyClaim(const BusyClaim&) = delete;
  BusyClaim& operator=(const BusyClaim&) = delete;

  explicit operator bool() const { return claimed_; }

 private:
  std::atomic_flag& busy_;
  bool claimed_;
};

// Every operation answers `kNotOpen`, and touches nothing, while no window is mapped.
class TDSP56301_PCIAdapter final : public TAdapter {
 public:
  ~TDSP56301_PCIAdapter() override;

  // Openings are counted: the first maps the registers, the last close unmaps them.
  Status Open(int card);
  // Waits for a held lock. When that takes too long it closes all the same, and answers `kTimeout`.
  Status Close();
  // Ends every opening at once and leaves the destructor nothing that `DllMain` may not do.
  void Abandon();

  int CardNumber() const { return card_; }
  const RegisterBlock& Registers() const { return registers_; }

  // The flash block last read; empty again whenever the device is opened anew.
  std::vector<DspWord>& FlashReadCache() { return flashReadCache_; }

  // Nothing when the driver does not answer.
  std::optional<DriverResources> ReadResources();

  // A lock that is held, in this process or another, is refused at once. See `AdapterLock`.
  Status LockAdapter();
  Status UnlockAdapter();
  bool IsAdapterLocked();
  BusyClaim ClaimBusyFlag() { return BusyClaim(busy_); }

  Status SetKernelLoadedFlag() { return ChangeFlag(hi32::kKernelLoaded, true); }
  Status ClearKernelLoadedFlag() { return ChangeFlag(hi32::kKernelLoaded, false); }
  bool IsKernelLoaded() { return ReadFlag(hi32::kKernelLoaded).value_or(false); }

  Status SetMeasureConfiguredFlag() { return ChangeFlag(hi32::kMeasureConfigured, true); }
  Status ClearMeasureConfiguredFlag() { return ChangeFlag(hi32::kMeasureConfigured, false); }
  bool IsMeasureConfiguredFlag() { return ReadFlag(hi32::kMeasureConfigured).value_or(false); }

  // Only the four registers of `hi32` can be reached.
  Status ReadHostRegister(uint32_t offset, int32_t& value) const;
  Status WriteHostRegister(uint32_t offset, int32_t value);

  // The codes 1, 2 and 3 stand for the field values 00, 01 and 11.
  Status SetTransmitFormat(int code) { return SetFormat(hi32::kTransmitFormat, code); }
  Status SetReceiveFormat(int code) { return SetFormat(hi32::kReceiveFormat, code); }

  Status SendHostCommand(int32_t command);
  Status SendHostCommandWithWord(int32_t vector, DspWord word);

  Status ReadDspWord(DspWord& word);
  Status WriteDspWord(DspWord word);
  Status ReadDspBlock(std::span<DspWord> words);
  Status WriteDspBlock(std::span<const DspWord> words);

  // For a count that may be a lie: it ends when the words stop coming, or when they take too long.
  void DropDspWords(int64_t count);

  // Drops at most as many words as the receive queue holds.
  Status FlushReceiveFifo();

  // Waits until the DSP has taken every word and has none to give; surplus words are dropped.
  Status Settle();

  // A wait outside the adapter has run out; the next lock drops what the DSP answers late.
  void NoteAnswerOverdue() { answerOverdue_ = true; }

  // Even the lock has not seen the end of such an answer, so no new one could be told from it.
  bool IsStillAnswering() const;

  // Afterwards the DSP waits in its bootstrap.
  Status HostReset();

  // Traces the text behind "[ADAPTER" and the card number and "]".
  void Trace(const std::string& text) const;
  void LogInterfaceState() const;

 private:
  bool IsMapped() const { return registers_.window != 0; }
  Status MapRegisters();
  void UnmapRegisters();
  void ForgetRegisters();
  void DeviceLost() override { ForgetRegisters(); }

  // The window must be mapped.
  int32_t ReadStatusRegister() const { return hi32::ReadRegister(registers_.status); }
  int32_t ReadCommandVectorRegister() const { return hi32::ReadRegister(registers_.commandVector); }
  void WriteCommandVectorRegister(int32_t value);
  bool HasWordToGive() const { return (ReadStatusRegister() & hi32::kReceiveRequest) != 0; }

  Status SetFormat(BitField field, int code);
  bool WriteControlFlag(int32_t control, int32_t flag, bool set);
  Status ChangeFlag(int32_t flag, bool set);
  std::optional<bool> ReadFlag(int32_t flag);
  Status FailLock(const char* stage, Status status) const;

  template <typename Condition>
  Status Await(DWORD limitMs, Condition isMet);
  Status WaitHostCommandDone();
  Status WaitTransmitReady();
  Status WaitReceiveReady(DWORD limitMs);

  int card_ = 0;
  RegisterBlock registers_{};
  std::atomic_flag busy_;
  bool answerOverdue_ = false;  // A wait ran out, so the DSP may yet answer what we gave up on.
  int32_t lastCommand_ = 0;
  std::vector<DspWord> flashReadCache_;
};

// Holds the adapter lock for a scope, when it can be had.
class AdapterLock {
 public:
  explicit AdapterLock(TDSP56301_PCIAdapter& adapter)
      : adapter_(adapter), held_(adapter.LockAdapter() == Status::kOk) {}
  ~AdapterLock() {
    if (held_) adapter_.UnlockAdapter();
  }
  AdapterLock(const AdapterLock&) = delete;
  AdapterLock& operator=(const AdapterLock&) = delete;

  explicit operator bool() const { return held_; }

 private:
  TDSP56301_PCIAdapter& adapter_;
  bool held_;
};

}  // namespace kx9::driver
