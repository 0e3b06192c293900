#include "common/flash/card_info_record.h"

#include <algorithm>

#include "common/bits.h"

namespace kx9 {
namespace {

struct ExtensionName {
  int bit;
  std::string_view name;
};

constexpr ExtensionName kExtensionNames[] = {
    {0, "Zählerupgrade (1 Hz,Pulsbreite,Period.)"},
    {1, "Up/Down-Counter"},
    {2, "PWM-Ausgabe (fennPCI)"},
    {3, "PWM-Karte"},
    {4, "D/A-Wandler"},
    {5, "Multiplexer mit Überspannungsschutz"},
    {kDualConverterExtension, "Dual-Wandler"},
    {9, "Zeitstempel"},
    {10, "TTL Bitweise"},
    {11, "Coprozessor 56307"},
    {12, "Coprozessor 56311"},
    {kSingleEncoderExtension, "1-Kanal Inkrementalzähler"},
    {14, "Regenerator (Automotiv)"},
    {15, "MH-Zählererweiterung"},
    {16, "SSI Schnittstelle"},
    {17, "Thermoelementanschluss 8-Kanal"},
    {kCounters32BitExtension, "32Bit Zähler"},
    {19, "ICP-Einspeisung"},
};

bool IsExtensionBit(int bit) { return bit >= 0 && bit < kExtensionBitCount; }

}  // namespace

bool CardInfoHead::HasExtension(int bit) const {
  return IsExtensionBit(bit) && TestBit(extensionBits[bit / 8], bit % 8);
}

void CardInfoHead::SetExtension(int bit) {
  if (IsExtensionBit(bit)) extensionBits[bit / 8] |= Bit(bit % 8);
}

std::string_view CardInfoHead::PartCode() const {
  constexpr size_t kStart = 5;
  constexpr size_t kLength = 10;
  const std::string_view number = productionNumber.View();
  return number.substr(std::min(kStart, number.size()), kLength);
}

CardInfoHead UninstalledCardInfo() {
  CardInfoHead info{};
  info.modelName.Assign("Uninstalled Device");
  info.makerName.Assign("Zintherau GmbH");
  info.secondMakerName = info.makerName;
  info.analogInputs.count = 64;
  info.analogOutputs.count = 64;
  info.ttlLines.count = 32;
  info.counters.count = 16;
  info.highSpeedCounters.count = 16;
  return info;
}

const char* KernelFileName(const CardInfoHead& info) {
  return info.IsTervano() ? kTervanoKernelFile : kKernelFile;
}

std::string_view GetExtensionName(int bit) {
  const auto row = std::ranges::find(kExtensionNames, bit, &ExtensionName::bit);
  return row == std::end(kExtensionNames) ? "" : row->name;
}

}  // namespace kx9
