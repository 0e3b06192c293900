// Asking a card's DSP through its mapped registers, word by word and without retries.
#pragma once

#include <cstdint>
#include <span>

#include "blockdialogs/card/flash_record.h"
#include "common/bits.h"
#include "common/device/host_interface.h"
#include "common/device/parameter_numbers.h"

namespace kx9::dialogs {

// No DSP word looks like this, and as an extension word it names no module.
inline constexpr int32_t kCardFailure = 0x55000000;

// Both questions take the card's lock, and fail at once while someone else has it: a running
// measurement is never disturbed.
class HostPort {
 public:
  // A port without a window fails every question.
  explicit HostPort(uint32_t window = 0) : window_(window) {}

  // How a DSP word lies in the 32 bits of the data register.
  void SetTransmitFormat(int32_t code) const { SetControlField(hi32::kTransmitFormat, code); }
  void SetReceiveFormat(int32_t code) const { SetControlField(hi32::kReceiveFormat, code); }

  bool IsCardLocked() const;

  // kCardFailure when the card is locked or does not answer.
  int32_t ReadSwRegister(int32_t number) const;

  // The record of an "Uninstalled Device" when the card is locked or does not answer.
  CardInfoRecord FlashInfoRead() const;

 private:
  int32_t ReadHostRegister(uint32_t offset) const;
  void WriteHostRegister(uint32_t offset, int32_t value) const;
  void SetControlField(BitField field, int32_t value) const;

  bool TryLockCard() const;
  void UnlockCard() const;

  bool WaitForStatus(int32_t bit) const;
  bool WaitTransmitReady() const { return WaitForStatus(hi32::kTransmitRequest); }
  bool WaitReceiveReady() const { return WaitForStatus(hi32::kReceiveRequest); }

  void SendHostCommand(int32_t vector) const;
  bool WriteDspBlock(std::span<const DspWord> words) const;
  bool ReadDspBlock(std::span<DspWord> words) const;
  bool ExecuteCardCommand(int32_t vector, std::span<const DspWord> out,
                          std::span<DspWord> in) const;
  bool FlashBlockRead(DspWord address, std::span<DspWord> words) const;

  uint32_t window_;
};

}  // namespace kx9::dialogs
