#include "kx9series/card/startup/model_configuration.h"

#include <algorithm>
#include <array>
#include <span>
#include <string_view>

#include "common/text.h"
#include "kx9series/card/card_table.h"
#include "kx9series/card/protocol.h"
#include "kx9series/card/startup/firmware/firmware.h"
#include "kx9series/card/startup/flash_info.h"
#include "kx9series/card/startup/identification.h"

namespace kx9::driver {
namespace {

using Names = std::span<const std::string_view>;

constexpr std::string_view kHighSpeedModels[] = {
    "fennPCI/HS",        "fennPCI/HS_1",   "fennPCI/16/20",    "fennPCI/16/20/B",
    "fennPCI/HS/16/20",  "QV_RX-8 PCI/HS", "QV_RX-8 PCI/F",    "QV_RX-16 PCI/HS",
    "QV_RX-16 PCI/F",    "QV_RX-8/16B/HS", "QV_RX-8/16B/HS/F", "QV_RX-16/16B/HS",
    "QV_RX-16/16B/HS/F", "ZO/Count8/HS",   "ZO/Count16/HS",
};

constexpr std::string_view kHighSpeedPartCodes[] = {
    "Z06-1024-0", "Z06-1034-0", "Z06-1034-1", "Z06-1034-2", "Z06-1044-1",
    "Z0E-1024-0", "Z0E-1034-0", "Z0E-1034-1", "Z0E-1034-2", "Z0E-1044-1",
};

using BusWords = std::array<DspWord, 8>;
constexpr BusWords kHighSpeedBus{0x800539, 0xD00809, 0x800611, 0xFFFC21,
                                 0x0365E1, 0x000000, 0x00030C, 0x94004F};
constexpr BusWords kPeripheryBus{0x000000, 0xD00809, 0x000000, 0xFFFC21,
                                 0x0365E1, 0x000000, 0x004304, 0x94004F};
constexpr BusWords kTervanoBus{0x800529, 0xD00809, 0xFFFC21, 0x000F12,
                               0x037DE3, 0xFFBA09, 0x00030C, 0x94004F};
constexpr BusWords kUsbBus{0xFFFC21, 0xD00409, 0x800611, 0x800539,
                           0x204A84, 0x000000, 0x00430C, 0x940095};
constexpr BusWords kUsualBus{0x800239, 0xD00809, 0x800811, 0xFFFC21,
                             0x0365E1, 0x000000, 0x004304, 0x94004F};

using MapWords = std::array<DspWord, 6>;
constexpr MapWords kHighSpeedMap{0x060000, 0x800000, 0x010000, 0x870000, 0x010000, 0x860000};
constexpr MapWords kPeripheryMap{0x000000, 0x800000, 0x000000, 0x800000, 0x000000, 0x800000};
constexpr MapWords kTervanoMap{0x7F8000, 0x008000, 0x060000, 0x800000, 0x010000, 0x860000};
constexpr MapWords kUsualMap{0x010000, 0x800000, 0x002000, 0x86E000, 0x00E000, 0x860000};

// The numbers of a model's tables, counted from 1. A card is a variant when its second revision
// word is not 0.
struct ModelTableRow {
  std::string_view model;
  int plain;
  int newerVariant = plain;
  int olderVariant = plain;
};

constexpr ModelTableRow kModelTableRows[] = {
    {"fennPCI", 1, 3, 2},
    {"fennPCI/ODA", 1, 3, 2},
    {"fennPCI/DA", 4, 6, 5},
    {"fennPCI/HS", 7, 9, 8},
    {"fennPCI/HS_1", 7, 9, 8},
    {"fennPCI/16/20", 10, 12, 11},
    {"fennPCI/HS/16/20", 10, 12, 11},
    {"fennPCI/16/20/B", 13, 15, 14},
    {"fennPCI/16/20/C", 13, 15, 14},
    {"fennPCI/16/SIM", 13, 15, 14},
    {"fennPCIe/DA", 41},
    {"fennPCIe/HS", 42},
    {"fennPCIe/16/20", 43},
    {"fennPCIe/HS/16/20", 43},
    {"fennPCIe/16/20/B", 44},
    {"fennPCIe/16/20/C", 44},
    {"fennPCIe/16/SIM", 45},
    {"ZO/Peri/4", 16},
    {"ZO/Inkr/4", 17},
    {"ZO/Inkr/4/S", 18},
    {"ZO/Inkr/4/HS", 19},
    {"ZO/Inkr/6/HS", 20},
    {"ZO/Inkr/8/HS", 21},
    {"ZO/PWM/8", 23, 46, 24},
    {"ZO/Count8/HS", 26},
    {"ZO/Count8", 22},
    {"ZO/Count8/P", 22},
    {"ZO/Count16", 25},
    {"ZO/Count16/HS", 27},
    {"QV_RX-8 PCI", 28},
    {"QV_RX-8 PCI/F", 34},
    {"QV_RX-16 PCI", 29},
    {"QV_RX-8/16B PCI", 30},
    {"QV_RX-16/16B PCI", 31},
    {"QV_RX-8 PCI/HS", 32},
    {"QV_RX-16 PCI/HS", 33},
    {"QV_RX-16 PCI/F", 37},
    {"QV_RX-8/16B/HS", 35},
    {"QV_RX-16/16B/HS", 36},
    {"QV_RX-8/16B/HS/F", 38},
    {"QV_RX-16/16B/HS/F", 39},
    {"TERVANO/PCI", 40},
};

bool IsOneOf(std::string_view name, Names names) { return std::ranges::count(names, name) > 0; }

bool ContainsOneOf(std::string_view name, Names names) {
  return std::ranges::any_of(names, [name](auto piece) { return Contains(name, piece); });
}

BusWords BusConfiguration(const CardInfoRecord& info) {
  const std::string_view model = info.modelName.View();
  if (IsOneOf(model, kHighSpeedModels)) return kHighSpeedBus;
  if (info.IsPeripheryModule()) return kPeripheryBus;
  if (model == kTervanoPciModel) return kTervanoBus;
  return model == "fenn/USB" ? kUsbBus : kUsualBus;
}

MapWords MemoryMap(const CardInfoRecord& info) {
  const std::string_view model = info.modelName.View();
  if (ContainsOneOf(model, kHighSpeedModels) || IsOneOf(info.PartCode(), kHighSpeedPartCodes)) {
    return kHighSpeedMap;
  }
  if (info.IsPeripheryModule()) return kPeripheryMap;
  return Contains(model, kTervanoPciModel) ? kTervanoMap : kUsualMap;
}

std::optional<int> ModelTableNumber(std::string_view model, const CardRevision& revision) {
  const auto row = std::ranges::find(kModelTableRows, model, &ModelTableRow::model);
  if (row == std::end(kModelTableRows)) return std::nullopt;
  if (revision.secondWord == 0) return row->plain;
  return revision.kernelRevision == kNewerKernelRevision ? row->newerVariant : row->olderVariant;
}

}  // namespace

Status BusConfigSet(int card) {
  TDSP56301_PCIAdapter* adapter = AdapterOf(card);
  if (adapter == nullptr) return Status::kTransferFailed;
  const auto words = BusConfiguration(FlashInfoRead(card));
  const Status status = ExecuteCommand(*adapter, command::kBusConfiguration, words, {});
  return status == Status::kOk ? Status::kOk : Status::kTransferFailed;
}

std::optional<DspWord> MemoryMapSet(int card) {
  if (!IsCardOpen(card)) return std::nullopt;
  return SendForAnswer(card, command::kMemoryMap, MemoryMap(FlashInfoRead(card)));
}

std::optional<DspWord> ModelTableLoad(int card) {
  TDSP56301_PCIAdapter* adapter = AdapterOf(card);
  if (adapter == nullptr) return std::nullopt;
  const std::optional<CardRevision> revision = ReadCardRevision(*adapter);
  if (!revision) return std::nullopt;

  const CardInfoRecord info = FlashInfoRead(card);
  const std::optional<int> table =
      ModelTableNumber(TrimTrailingBlanks(info.modelName.View()), *revision);
  if (!table) return std::nullopt;
  return SendForAnswer(card, command::kModelTable, kModelTables[*table - 1]);
}

}  // namespace kx9::driver
