#include "blockpackage/card/card_models.h"

#include <algorithm>
#include <string_view>

namespace kx9::blocks {
namespace {

constexpr std::string_view kClassicModels[] = {
    "fennPCI/16/20",   "fennPCI/HS/16/20", "fennPCI/HS/16/B",   "fennPCI/HS",
    "fennPCI/HS_1",    "QV_RX-8 PCI/HS",   "QV_RX-16 PCI/HS",   "QV_RX-8 PCI/F",
    "QV_RX-16 PCI/F",  "ZO/Count8/HS",     "ZO/Count16/HS",     "QV_RX-8/16B/HS",
    "QV_RX-16/16B/HS", "QV_RX-8/16B/HS/F", "QV_RX-16/16B/HS/F",
};

}  // namespace

bool IsClassicCardModel(const CardInfoHead& info) {
  return std::ranges::count(kClassicModels, info.modelName.View()) > 0 || info.IsTervano();
}

}  // namespace kx9::blocks
