#include "sim/card/flash_image.h"

namespace kx9::sim {
namespace {

constexpr Word kFloatingBits = 0xA55A00;
constexpr uint8_t kErased = 0xFF;
constexpr uint8_t kDsp56301 = 1;
constexpr uint16_t kOutputKilohertz = 100;
constexpr size_t kExtensionsOffset = 340;

struct NumberField {
  size_t offset;
  size_t size;
  uint32_t value;
};

struct TextField {
  size_t offset;
  size_t size;
  std::string_view text;
};

}  // namespace

FlashImage::FlashImage(const CardModel& model) {
  const NumberField numbers[] = {
      {48, 1, model.dspSpeed},
      {53, 1, kDsp56301},
      {54, 3, static_cast<uint32_t>(model.dspMemory)},
      {108, 1, model.analogInputs},
      {109, 1, static_cast<uint32_t>(model.inputWidth)},
      {110, 2, model.inputKilohertz},
      {112, 1, model.analogOutputs},
      {113, 1, static_cast<uint32_t>(model.outputWidth)},
      {114, 2, kOutputKilohertz},
      {116, 1, model.ttlLines},
      {120, 1, model.counters},
      {124, 1, model.highSpeedCounters},
      {128, 1, model.pwmChannels},
  };
  const TextField texts[] = {
      {132, 32, model.name},
      {164, 32, "Zintherau GmbH"},
      {196, 32, "Messtechnik"},
      {228, 32, "Simulation"},
      {260, 20, model.productionNumber},
      {280, 32, "Versuchsfeld"},
      {312, 10, "4711"},
      {322, 2, "17"},
      {324, 2, "03"},
      {326, 4, "2004"},
  };
  for (const auto& [offset, size, value] : numbers) PutNumber(offset, size, value);
  for (const auto& [offset, size, text] : texts) PutText(offset, size, text);
  for (size_t i = 0; i < sizeof model.extensions; ++i) {
    PutNumber(kExtensionsOffset + i, 1, model.extensions >> 8 * i);
  }
}

void FlashImage::PutNumber(size_t offset, size_t size, uint32_t value) {
  for (size_t i = size; i-- > 0; value >>= 8) bytes.at(offset + i) = static_cast<uint8_t>(value);
}

void FlashImage::PutText(size_t offset, size_t size, std::string_view text) {
  for (size_t i = 0; i < size; ++i) bytes.at(offset + i) = i < text.size() ? text[i] : 0;
}

Words FlashImage::Read(Word address, Word count) const {
  Words words(count);
  size_t offset = address - kAddress;
  for (Word& word : words) {
    word = kFloatingBits | (offset < bytes.size() ? bytes[offset] : kErased);
    ++offset;
  }
  return words;
}

}  // namespace kx9::sim
