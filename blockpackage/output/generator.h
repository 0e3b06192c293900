// The function generator: the card plays one second of every output's waveform over and over.
#pragma once

#include <cstdint>
#include <span>

#include "blockpackage/card/card_dll_records.h"
#include "common/block_records/output_signal.h"

namespace kx9::blocks {

// The frames of that second, and so the rate of the outputs.
inline constexpr int32_t kGeneratorFrames = 2048;

inline constexpr ChannelDescriptor kGeneratorDescriptor{
    .control = 0xC00000, .bufferSize = kGeneratorFrames, .blockSize = kGeneratorFrames};

// False for a waveform that we do not know.
bool CanGenerate(const SignalGeneratorEntry& generator);

// `outputs` are those of the card's output channel list.
void LoadGenerator(const OutputSignalDefinition& record, std::span<const int> outputs);

}  // namespace kx9::blocks
