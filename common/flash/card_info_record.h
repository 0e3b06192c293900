// Who a card is and what it carries, as decoded from its flash memory.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "common/short_string.h"

namespace kx9 {

// The numbers of the hardware extension bits that change what the software does.
inline constexpr int kDualConverterExtension = 8;
inline constexpr int kSingleEncoderExtension = 13;
inline constexpr int kCounters32BitExtension = 18;
inline constexpr int kExtensionBitCount = 80;

inline constexpr std::string_view kTervanoPciModel = "TERVANO/PCI";

// Converter width codes.
inline constexpr uint8_t kWidth12Bit = 1;
inline constexpr uint8_t kWidth16Bit = 2;

enum class ProcessorType : uint8_t { kNone = 0, kDsp56301 = 1, kDsp56307 = 2 };

// Fields called `opaque...` are the maker's: we carry them along and read none.

struct [[gnu::packed]] FlashStamp {
  uint8_t opaqueBytes[6];
  ShortString<2> opaqueText1;
  ShortString<2> opaqueText2;
  ShortString<4> opaqueText3;
};

struct [[gnu::packed]] ProcessorInfo {
  ShortString<6> opaqueText1;
  uint8_t speed;
  ShortString<4> opaqueText2;
  ProcessorType type;
  uint8_t padding[2];
  uint32_t memorySize;  // Decides whether the large measurement buffers fit.
  uint32_t opaqueValues[5];
};

// Width and rate have a meaning for the two analog groups only.
struct [[gnu::packed]] ChannelGroupInfo {
  uint8_t count;
  uint8_t width;
  uint16_t rateKilohertz;
};

// The record exists in three lengths, one for each DLL. This much is the same in all of them.
struct [[gnu::packed]] CardInfoHead {
  FlashStamp stamps[3];
  uint8_t padding51;
  ProcessorInfo dsp;
  ProcessorInfo coprocessor;
  uint8_t opaque132;
  uint8_t padding133;
  uint16_t opaque134;
  uint32_t opaque136;
  ChannelGroupInfo analogInputs;
  ChannelGroupInfo analogOutputs;
  ChannelGroupInfo ttlLines;
  ChannelGroupInfo counters;
  ChannelGroupInfo highSpeedCounters;
  ChannelGroupInfo pwmChannels;
  ShortString<32> modelName;
  ShortString<32> makerName;
  ShortString<32> secondMakerName;
  ShortString<32> productionName;
  ShortString<20> productionNumber;
  ShortString<32> customerName;
  ShortString<10> customerNumber;
  ShortString<2> purchaseDay;
  ShortString<2> purchaseMonth;
  ShortString<4> purchaseYear;
  uint8_t opaque372[10];
  uint8_t extensionBits[kExtensionBitCount / 8];
  uint8_t opaque392[3234];

  bool HasExtension(int bit) const;
  void SetExtension(int bit);

  // "Z06-1034-1" in the production number "2001-Z06-1034-1-02".
  std::string_view PartCode() const;

  bool IsTervano() const { return modelName == kTervanoPciModel || modelName == "TERVANO/USB"; }
  // These have no converters, no channel lists and no measurement to configure.
  bool IsPeripheryModule() const {
    return modelName == "ZO/Peri/4" || modelName == "ZO/Inkr/4" || modelName == "ZO/Inkr/4/S";
  }
};
static_assert(offsetof(CardInfoHead, dsp.speed) == 59);
static_assert(offsetof(CardInfoHead, dsp.memorySize) == 68);
static_assert(offsetof(CardInfoHead, coprocessor.type) == 105);
static_assert(offsetof(CardInfoHead, analogInputs) == 140);
static_assert(offsetof(CardInfoHead, modelName) == 164);
static_assert(offsetof(CardInfoHead, productionNumber) == 296);
static_assert(offsetof(CardInfoHead, purchaseYear) == 367);
static_assert(offsetof(CardInfoHead, extensionBits) == 382);
static_assert(sizeof(CardInfoHead) == 3626);

// The record as the DIAdem driver keeps it. The numbers in the names are offsets.
struct [[gnu::packed]] CardInfoRecord : CardInfoHead {
  uint16_t opaque3626[16];
  uint16_t opaque3658[16];
  uint8_t padding3690[2];
  uint32_t opaque3692[16];
  uint8_t padding3756[13];
  uint8_t opaque3769[166];
  uint8_t padding3935;
  uint32_t opaque3936;
  uint32_t opaque3940[1024];
  uint8_t padding8036[8];
};
static_assert(sizeof(CardInfoRecord) == 8044);

// What stands in for a card whose flash cannot be read.
CardInfoHead UninstalledCardInfo();

inline constexpr char kKernelFile[] = "KX9KRNL.ZPCI";
inline constexpr char kTervanoKernelFile[] = "KX9TERVANO.ZPCI";

// The file with the DSP kernel program that the card needs.
const char* KernelFileName(const CardInfoHead& info);

// Empty for a bit without a name.
std::string_view GetExtensionName(int bit);

}  // namespace kx9
