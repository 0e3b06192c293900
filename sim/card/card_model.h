// The models of card that can be simulated. A test that needs another copies one and changes it.
#pragma once

#include <cstdint>
#include <ostream>
#include <string_view>

namespace kx9::sim {

enum class ConverterWidth : uint8_t { k12Bit = 1, k16Bit = 2, kEither = 3 };

struct CardModel {
  static constexpr int kNewerBoard = 0xC2;
  static constexpr uint32_t kDualConverter = 1 << 8;
  static constexpr uint32_t kCounters32Bit = 1 << 18;

  std::string_view label;  // Fit for the name of a test.

  // What the flash says.
  std::string_view name;
  std::string_view productionNumber = "2004-Z07-1010-0-01";
  uint8_t dspSpeed = 100;
  int32_t dspMemory = 0x80000;
  uint8_t analogInputs = 16;
  ConverterWidth inputWidth = ConverterWidth::k16Bit;
  uint16_t inputKilohertz = 500;
  uint8_t analogOutputs = 4;
  ConverterWidth outputWidth = ConverterWidth::k16Bit;
  uint8_t ttlLines = 24;
  uint8_t counters = 2;
  uint8_t highSpeedCounters = 2;
  uint8_t pwmChannels = 2;
  uint32_t extensions = 0;

  // What the kernel says.
  int model = 29;
  int boardType = 1;
  int32_t firmware = 0x21215;
  int32_t analogExtension = 0;
  int32_t digitalExtension = 0;
  int32_t secondRevisionWord = 0x150600;

  // What the kernel driver says.
  bool dma = true;

  bool IsTervano() const { return model == 42 || model == 74; }
  bool IsRestricted() const { return model == 22 || model == 28 || model == 44; }
  bool Has32BitCounters() const {
    return (extensions & kCounters32Bit) != 0 ||
           (boardType == kNewerBoard && (model > 44 || model == 26));
  }
  int32_t IdentificationWord() const { return boardType << 8 | model; }
  int32_t ConverterClock() const { return boardType == kNewerBoard ? 50'000'000 : 40'000'000; }
  int PortWidth() const { return IsTervano() ? 16 : 24; }
};

// One converter, one 24-bit port.
inline constexpr CardModel kFenn{.label = "Fenn", .name = "fennPCI/HS"};

// Two converters, 16-bit ports, and a kernel program of its own.
inline constexpr CardModel kTervano{.label = "Tervano",
                                    .name = "TERVANO/PCI",
                                    .productionNumber = "2004-Z09-1020-0-01",
                                    .analogInputs = 64,
                                    .analogOutputs = 8,
                                    .ttlLines = 32,
                                    .counters = 5,
                                    .highSpeedCounters = 5,
                                    .extensions = CardModel::kDualConverter,
                                    .model = 42,
                                    .analogExtension = 3};

// A 50 MHz clock, and counts that travel as two words although the flash does not say so.
inline constexpr CardModel kNewerBoard{.label = "NewerBoard",
                                       .name = "fennPCI/16/20",
                                       .model = 45,
                                       .boardType = CardModel::kNewerBoard,
                                       .firmware = 0x150600};

// A counter card with little memory, whose kernel lacks acquisition and output streams.
inline constexpr CardModel kRestricted{.label = "Restricted",
                                       .name = "ZO/Count8",
                                       .dspMemory = 0x10000,
                                       .analogInputs = 0,
                                       .analogOutputs = 0,
                                       .counters = 8,
                                       .highSpeedCounters = 8,
                                       .pwmChannels = 0,
                                       .model = 28,
                                       .dma = false};

inline constexpr CardModel kPeriphery{.label = "Periphery",
                                      .name = "ZO/Peri/4",
                                      .dspMemory = 0x10000,
                                      .analogInputs = 0,
                                      .analogOutputs = 0,
                                      .counters = 4,
                                      .highSpeedCounters = 0,
                                      .pwmChannels = 0,
                                      .model = 22,
                                      .dma = false};

// A slow DSP, a fixed input range and the 500 kHz counter clock.
inline constexpr CardModel kOldFirmware{.label = "OldFirmware",
                                        .name = "fennPCI",
                                        .dspSpeed = 66,
                                        .dspMemory = 0x10000,
                                        .inputKilohertz = 200,
                                        .firmware = 0x10901,
                                        .secondRevisionWord = 0,
                                        .dma = false};

inline constexpr CardModel kTwelveBit{.label = "TwelveBit",
                                      .name = "fennPCI/DA",
                                      .inputWidth = ConverterWidth::k12Bit,
                                      .outputWidth = ConverterWidth::k12Bit};

// The models with analog inputs and outputs.
inline constexpr CardModel kAnalogModels[] = {kFenn, kTervano, kNewerBoard, kOldFirmware,
                                              kTwelveBit};

inline std::ostream& operator<<(std::ostream& stream, const CardModel& model) {
  return stream << model.label;
}

}  // namespace kx9::sim
