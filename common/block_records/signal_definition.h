// What the parameter records of the input and the output block have in common.
//
// The records pass between KX9Paket and KX9_DEFS and lie byte for byte in the simulation host's
// files, so their layout is a file format. A file may hold any number in any field, the enums
// included. A flag is an int32_t that the dialogs write as 0 or 1.
#pragma once

#include <cstdint>

namespace kx9 {

// Blocks address the cards 0 to 3.
inline constexpr int kBlockCardCount = 4;

constexpr bool IsBlockCard(int32_t card) { return card >= 0 && card < kBlockCardCount; }

enum class ClockMode : int32_t { kInternal, kExternalStart, kExternalClock };
enum class SignalEdge : int32_t { kRising, kFalling };
enum class ConverterResolution : int32_t { k12Bit, k16Bit };
enum class PwmModulation : int32_t { kPulseWidth, kFrequency };

}  // namespace kx9
