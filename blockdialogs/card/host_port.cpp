#include "blockdialogs/card/host_port.h"

#include <vector>

namespace kx9::dialogs {
namespace {

constexpr int32_t kReadParameterVector = 66;
constexpr int32_t kReadFlashVector = 68;

// The limit of every wait.
constexpr int kMostStatusReads = 5'000'000;

}  // namespace

int32_t HostPort::ReadHostRegister(uint32_t offset) const {
  return hi32::ReadRegister(window_ + offset);
}

void HostPort::WriteHostRegister(uint32_t offset, int32_t value) const {
  hi32::WriteRegister(window_ + offset, value);
}

void HostPort::SetControlField(BitField field, int32_t value) const {
  WriteHostRegister(hi32::kControl, field.With(ReadHostRegister(hi32::kControl), value));
}

bool HostPort::IsCardLocked() const {
  return window_ != 0 && (ReadHostRegister(hi32::kControl) & hi32::kLocked) != 0;
}

bool HostPort::TryLockCard() const {
  if (window_ == 0) return false;
  const int32_t control = ReadHostRegister(hi32::kControl);
  if ((control & hi32::kLocked) != 0) return false;
  WriteHostRegister(hi32::kControl, control | hi32::kLocked);
  return true;
}

void HostPort::UnlockCard() const {
  WriteHostRegister(hi32::kControl, ReadHostRegister(hi32::kControl) & ~hi32::kLocked);
}

bool HostPort::WaitForStatus(int32_t bit) const {
  for (int read = 0; read < kMostStatusReads; ++read) {
    if ((ReadHostRegister(hi32::kStatus) & bit) != 0) return true;
  }
  return false;
}

void HostPort::SendHostCommand(int32_t vector) const {
  WriteHostRegister(hi32::kCommandVector, hi32::CommandVectorWord(vector));
}

bool HostPort::WriteDspBlock(std::span<const DspWord> words) const {
  for (const DspWord word : words) {
    if (!WaitTransmitReady()) return false;
    WriteHostRegister(hi32::kData, word);
  }
  return true;
}

bool HostPort::ReadDspBlock(std::span<DspWord> words) const {
  for (DspWord& word : words) {
    if (!WaitReceiveReady()) return false;
    word = ReadHostRegister(hi32::kData);
  }
  return true;
}

bool HostPort::ExecuteCardCommand(int32_t vector, std::span<const DspWord> out,
                                  std::span<DspWord> in) const {
  if (!TryLockCard()) return false;
  SendHostCommand(vector);
  const bool answered = WriteDspBlock(out) && ReadDspBlock(in);
  UnlockCard();
  return answered;
}

int32_t HostPort::ReadSwRegister(int32_t number) const {
  const DspWord request[] = {number};
  DspWord answer[1];
  return ExecuteCardCommand(kReadParameterVector, request, answer) ? answer[0] : kCardFailure;
}

bool HostPort::FlashBlockRead(DspWord address, std::span<DspWord> words) const {
  const DspWord request[] = {address, std::ssize(words)};
  return ExecuteCardCommand(kReadFlashVector, request, words);
}

CardInfoRecord HostPort::FlashInfoRead() const {
  std::vector<DspWord> words(kFlashInfoLength);
  if (!FlashBlockRead(kFlashInfoAddress, words)) return {UninstalledCardInfo()};

  CardInfoRecord info =
      DecodeFlashRecord(CompactFlashImage(std::span(words).first<kFlashInfoLength>()));
  CorrectModelName(info);
  return info;
}

}  // namespace kx9::dialogs
