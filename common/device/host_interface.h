// The DSP's PCI host interface (HI32): its registers in the mapped window, and their bits.
#pragma once

#include <cstdint>

#include "common/bits.h"

namespace kx9::hi32 {

// Offsets in the register window.
inline constexpr uint32_t kControl = 0x10;        // HCTR
inline constexpr uint32_t kStatus = 0x14;         // HSTR
inline constexpr uint32_t kCommandVector = 0x18;  // HCVR
inline constexpr uint32_t kData = 0x1C;           // HTXR when written, HRXS when read.

// What every register reads once the card has left the bus.
inline constexpr int32_t kNoCard = -1;

// HCTR. The three flags live on the card: every process sees them, and they outlast it.
inline constexpr BitField kTransmitFormat{.shift = 8, .width = 2};  // HTF
inline constexpr BitField kReceiveFormat{.shift = 11, .width = 2};  // HRF
inline constexpr int32_t kLocked = Bit(14);                         // HS0
inline constexpr int32_t kKernelLoaded = Bit(15);                   // HS1
inline constexpr int32_t kMeasureConfigured = Bit(16);              // HS2

// HSTR
inline constexpr int32_t kTransmitEmpty = Bit(0);    // TRDY
inline constexpr int32_t kTransmitRequest = Bit(1);  // HTRQ: the queue can take a word.
inline constexpr int32_t kReceiveRequest = Bit(2);   // HRRQ: the queue holds a word.

// HCVR
inline constexpr int32_t kCommandPending = Bit(0);  // HC: the DSP clears it on taking the command.
inline constexpr int32_t kNonMaskable = Bit(15);

// The words that each of the two queues holds.
inline constexpr int kQueueDepth = 6;

// What to write to HCVR for a command: the vector in bits 0 to 6, options in bits 8 to 15.
constexpr int32_t CommandVectorWord(int32_t command) {
  return (command & 0xFF00) | ((command & 0x7F) << 1) | kCommandPending;
}

// Always inlined, because interrupt-time code may not leave its locked pages.
[[gnu::always_inline]] inline int32_t ReadRegister(uintptr_t address) {
  return *reinterpret_cast<volatile int32_t*>(address);
}

[[gnu::always_inline]] inline void WriteRegister(uintptr_t address, int32_t value) {
  *reinterpret_cast<volatile int32_t*>(address) = value;
}

}  // namespace kx9::hi32
