#include "common/flash/flash_image.h"

#include <algorithm>

#include "common/text.h"

namespace kx9 {
namespace {

template <size_t Capacity>
void Decode(FlashImageReader& reader, ShortString<Capacity>& text) {
  text.Assign(reader.GetFlashString(Capacity));
}

void Decode(FlashImageReader& reader, FlashStamp& stamp) {
  reader.GetBytes(stamp.opaqueBytes);
  Decode(reader, stamp.opaqueText1);
  Decode(reader, stamp.opaqueText2);
  Decode(reader, stamp.opaqueText3);
}

void Decode(FlashImageReader& reader, ProcessorInfo& processor) {
  Decode(reader, processor.opaqueText1);
  processor.speed = reader.GetByte();
  Decode(reader, processor.opaqueText2);
  processor.type = static_cast<ProcessorType>(reader.GetByte());
  processor.memorySize = reader.GetBigEndian24();
  for (size_t i = 0; i < 5; ++i) processor.opaqueValues[i] = reader.GetBigEndian24();
}

void Decode(FlashImageReader& reader, ChannelGroupInfo& group) {
  group.count = reader.GetByte();
  group.width = reader.GetByte();
  group.rateKilohertz = reader.GetBigEndian16();
}

template <typename... Fields>
void DecodeEach(FlashImageReader& reader, Fields&... fields) {
  (Decode(reader, fields), ...);
}

// Older cards have the year in two digits.
std::string FourDigitYear(std::string_view year) {
  if (year.starts_with('1') || year.starts_with('2')) return std::string(year);
  return Concat(year.starts_with('9') ? "19" : "20", year.substr(0, 2));
}

}  // namespace

FlashInfoImage CompactFlashImage(std::span<const DspWord, kFlashInfoLength> words) {
  FlashInfoImage image;
  std::ranges::transform(words, image.begin(), [](DspWord word) { return word & 0xFF; });
  return image;
}

uint16_t FlashImageReader::GetBigEndian16() {
  const auto bytes = Take(2);
  return static_cast<uint16_t>(bytes[0] << 8 | bytes[1]);
}

uint32_t FlashImageReader::GetBigEndian24() {
  const auto bytes = Take(3);
  return bytes[0] << 16 | bytes[1] << 8 | bytes[2];
}

void FlashImageReader::GetBytes(std::span<uint8_t> bytes) {
  std::ranges::copy(Take(bytes.size()), bytes.begin());
}

std::string_view FlashImageReader::GetFlashString(size_t length) {
  return FieldText({reinterpret_cast<const char*>(Take(length).data()), length});
}

std::span<const uint8_t> FlashImageReader::Take(size_t count) {
  const auto field = rest_.first(count);
  rest_ = rest_.subspan(count);
  return field;
}

CardInfoHead DecodeFlashHead(const FlashInfoImage& image) {
  CardInfoHead info{};
  FlashImageReader reader(image, 0);
  DecodeEach(reader, info.stamps[0], info.stamps[1], info.stamps[2], info.dsp, info.coprocessor);
  info.opaque132 = reader.GetByte();
  info.opaque134 = reader.GetBigEndian16();
  info.opaque136 = reader.GetBigEndian24();
  DecodeEach(reader, info.analogInputs, info.analogOutputs, info.ttlLines, info.counters,
             info.highSpeedCounters, info.pwmChannels);
  DecodeEach(reader, info.modelName, info.makerName, info.secondMakerName, info.productionName,
             info.productionNumber, info.customerName, info.customerNumber);
  DecodeEach(reader, info.purchaseDay, info.purchaseMonth);
  info.purchaseYear.Assign(FourDigitYear(reader.GetFlashString(4)));
  reader.GetBytes(info.opaque372);
  reader.GetBytes(info.extensionBits);
  reader.GetBytes(info.opaque392);
  return info;
}

CardInfoRecord DecodeFlashInfo(const FlashInfoImage& image) {
  CardInfoRecord info{DecodeFlashHead(image)};

  // Where the maker's further tables begin.
  constexpr size_t kSecondTable = 3728;
  constexpr size_t kThirdTable = 3872;
  constexpr size_t kFourthTable = 4096;

  FlashImageReader reader(image, kFlashTailOffset);
  for (size_t i = 0; i < 16; ++i) info.opaque3626[i] = reader.GetBigEndian16();
  reader = {image, kSecondTable};
  for (size_t i = 0; i < 16; ++i) info.opaque3658[i] = reader.GetBigEndian16();
  reader = {image, kThirdTable};
  for (size_t i = 0; i < 16; ++i) info.opaque3692[i] = reader.GetBigEndian24();
  reader.GetBytes(info.opaque3769);
  reader = {image, kFourthTable};
  info.opaque3936 = reader.GetBigEndian24();
  for (size_t i = 0; i < 1024; ++i) info.opaque3940[i] = reader.GetBigEndian24();
  return info;
}

void CorrectModelName(CardInfoHead& info) {
  if (Contains(info.productionNumber.View(), "2001-Z06-1034-1-02")) {
    info.modelName.Assign("fennPCI/16/20/B");
  }
}

}  // namespace kx9
