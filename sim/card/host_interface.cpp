#include "sim/card/host_interface.h"

#include "common/bits.h"

namespace kx9::sim {
namespace {

// Control register.
constexpr BitField kTransmitFormat{.shift = 8, .width = 2};
constexpr BitField kReceiveFormat{.shift = 11, .width = 2};
constexpr int kOpenFormat = 1;
constexpr int kBootstrapFormat = 2;

// Status register.
constexpr int kTransmitEmptyBit = 0;
constexpr int kTransmitRoomBit = 1;
constexpr int kReceiveWaitingBit = 2;

// Command vector register.
constexpr int kCommandPendingBit = 0;
constexpr BitField kVector{.shift = 1, .width = 7};

constexpr int kQueueDepth = 6;
constexpr int kMostUsefulPolls = 1000;
constexpr uint32_t kNobodyAnswers = 0xFFFFFFFF;

// In the other two formats a word does not lie in the low 24 bits.
bool CarriesWords(int format) { return format == kOpenFormat || format == kBootstrapFormat; }

bool Has(uint32_t control, HostFlag flag) { return TestBit(control, static_cast<int>(flag)); }

}  // namespace

uint32_t HostInterface::Read(Register address) {
  ++accesses_;
  statusReadsInARow_ = address == Register::kStatus ? statusReadsInARow_ + 1 : 0;
  if (dsp_.HasVanished()) return kNobodyAnswers;
  switch (address) {
    case Register::kData: return ReadData();
    case Register::kStatus:
      dsp_.OnStatusRead();
      room_ = wordsPending_ == 0 ? kQueueDepth : wordsPending_ < kQueueDepth;
      break;
    case Register::kControl:
    case Register::kCommandVector: break;
    default: board_.breaches.Report("read of offset ", static_cast<uint32_t>(address));
  }
  return Peek(address);
}

void HostInterface::Write(Register address, uint32_t value) {
  ++accesses_;
  statusReadsInARow_ = 0;
  if (dsp_.HasVanished()) return;
  switch (address) {
    case Register::kControl:
      return SetControl((value & ~stuckControlBits) | (control_ & stuckControlBits));
    case Register::kStatus: return;
    case Register::kCommandVector: return WriteCommandVector(value);
    case Register::kData: return WriteData(value);
    default: board_.breaches.Report("write to offset ", static_cast<uint32_t>(address));
  }
}

uint32_t HostInterface::Peek(Register address) const {
  if (dsp_.HasVanished()) return kNobodyAnswers;
  switch (address) {
    case Register::kControl: return control_;
    case Register::kStatus: return Status();
    case Register::kCommandVector:
      return WithBit(commandVector_, kCommandPendingBit, commandPending_);
    default: return 0;
  }
}

bool HostInterface::IsPolledInVain() const {
  return statusReadsInARow_ > kMostUsefulPolls && dsp_.toHost.Size() == 0;
}

void HostInterface::SetControl(uint32_t value) {
  control_ = value;
  dsp_.OnFlags({.locked = Has(value, HostFlag::kLocked),
                .kernelLoaded = Has(value, HostFlag::kKernelLoaded)});
  if (!dsp_.IsHalted()) ForgetPending();
}

void HostInterface::ForgetPending() {
  commandPending_ = false;
  wordsPending_ = 0;
  statusReadsInARow_ = 0;
}

uint32_t HostInterface::Status() const {
  return (wordsPending_ == 0) << kTransmitEmptyBit |
         (wordsPending_ < kQueueDepth) << kTransmitRoomBit |
         (dsp_.toHost.Size() > 0) << kReceiveWaitingBit;
}

// A real card would hold the bus for ever on an empty queue.
uint32_t HostInterface::ReadData() {
  if (dsp_.toHost.Size() == 0) {
    board_.breaches.Report("read from the empty receive queue");
    return 0;
  }
  if (!CarriesWords(kReceiveFormat.Of(control_))) board_.breaches.Report("wrong receive format");
  board_.clock.Advance(board_.wordTime);
  const uint32_t word = dsp_.toHost.Take();
  if (wordsUntilVanishing > 0 && --wordsUntilVanishing == 0) dsp_.Fail(Fault::kVanish, {});
  return word;
}

void HostInterface::WriteData(uint32_t value) {
  if (room_-- <= 0) board_.breaches.Report("write to a transmit queue that may be full");
  if (dsp_.IsHalted()) {
    ++wordsPending_;
    return;
  }
  const size_t bootWords = board_.bootWords.size();
  board_.clock.NoteProgress();
  dsp_.OnWord(ToWord(value));

  const int format = kTransmitFormat.Of(control_);
  if (board_.bootWords.size() > bootWords ? format != kBootstrapFormat : !CarriesWords(format)) {
    board_.breaches.Report("wrong transmit format");
  }
}

void HostInterface::WriteCommandVector(uint32_t value) {
  commandVector_ = value;
  if (!TestBit(value, kCommandPendingBit)) return;
  board_.clock.NoteProgress();
  dsp_.OnHostCommand(kVector.Of(value));
  commandPending_ = dsp_.IsHalted();
}

}  // namespace kx9::sim
