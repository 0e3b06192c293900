// The registers of the DSP's PCI host interface (HI32).
#pragma once

#include <cstdint>

#include "sim/card/board.h"
#include "sim/card/dsp.h"

namespace kx9::sim {

enum class Register : uint32_t {
  kControl = 0x10,        // HCTR
  kStatus = 0x14,         // HSTR
  kCommandVector = 0x18,  // HCVR
  kData = 0x1C,           // HTXR when written, HRXS when read
};

// The host's semaphores in the control register.
enum class HostFlag {
  kLocked = 14,        // HS0
  kKernelLoaded = 15,  // HS1
  kConfigured = 16,    // HS2
};

class HostInterface {
 public:
  HostInterface(Board& board, Dsp& dsp) : board_(board), dsp_(dsp) {}

  uint32_t Read(Register address);
  void Write(Register address, uint32_t value);

  // What a read would give, without its effects.
  uint32_t Peek(Register address) const;

  // The host has looked so often, with nothing changing, that it can only be waiting in vain.
  bool IsPolledInVain() const;

  uint32_t Control() const { return control_; }
  void SetControl(uint32_t value);
  uint32_t LastCommandVector() const { return commandVector_; }
  int64_t Accesses() const { return accesses_; }

  // The DSP has dropped the command and the words that it had not taken.
  void ForgetPending();

  // Control bits that no write of the host changes.
  uint32_t stuckControlBits = 0;

  // Above 0: the card leaves the bus once the host has read so many more words.
  int64_t wordsUntilVanishing = 0;

 private:
  uint32_t Status() const;
  uint32_t ReadData();
  void WriteData(uint32_t value);
  void WriteCommandVector(uint32_t value);

  Board& board_;
  Dsp& dsp_;
  uint32_t control_ = 0;
  uint32_t commandVector_ = 0;
  bool commandPending_ = false;
  int wordsPending_ = 0;
  int room_ = 0;  // In the transmit queue, as far as the host can know.
  int statusReadsInARow_ = 0;
  int64_t accesses_ = 0;
};

}  // namespace kx9::sim
