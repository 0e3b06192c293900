#include "blockpackage/host/host.h"

#include <algorithm>
#include <optional>
#include <string>

#include "blockpackage/resource_ids.h"
#include "common/rounding.h"
#include "common/win32/modules.h"

namespace kx9::blocks {
namespace {

constexpr UINT kAskRate = 1126;
constexpr UINT kAskValuesPerStep = 1127;
constexpr UINT kAskDataBlock = 1134;

constexpr int32_t kOldestHostVersion = 300;

HWND hostWindow = nullptr;
std::optional<int32_t> packageMenuItem;

std::string ResourceText(UINT id) {
  char text[256] = {};
  LoadStringA(ThisModule(), id, text, sizeof text);
  return text;
}

}  // namespace

void ConnectToHost(HWND window, int32_t version) {
  hostWindow = window;
  if (version >= kOldestHostVersion) return;
  MessageBoxA(window, ResourceText(IDS_HOST_TOO_OLD).c_str(),
              ResourceText(IDS_PACKAGE_TITLE).c_str(), MB_OK);
}

void AddPackageMenu(HWND window, int32_t menuItem, uint16_t nextItem) {
  packageMenuItem = menuItem;
  const HMENU popup = CreatePopupMenu();
  AppendMenuA(popup, MF_STRING, menuItem, "KX9Series");
  // Once it is inserted, the popup belongs to the menu bar.
  if (!InsertMenuA(GetMenu(window), nextItem, MF_BYCOMMAND | MF_POPUP,
                   reinterpret_cast<UINT_PTR>(popup), "Zintherau")) {
    DestroyMenu(popup);
  }
  DrawMenuBar(window);
}

bool IsPackageMenuItem(int32_t menuItem) { return menuItem == packageMenuItem; }

double SimulationRate() {
  // The host's variable need not be aligned as ours are.
  struct [[gnu::packed]] Rate {
    double hertz;
  };
  const auto* rate = reinterpret_cast<const Rate*>(SendMessageA(hostWindow, kAskRate, 0, 0));
  return rate != nullptr ? rate->hertz : 0.0;
}

int32_t WholeSimulationRate() { return TruncateToInt(SimulationRate()); }

int32_t ValuesPerStep() {
  return std::max<int32_t>(SendMessageA(hostWindow, kAskValuesPerStep, 0, 0), 0);
}

HGLOBAL RequestDataBlock(int32_t valueCount) {
  return reinterpret_cast<HGLOBAL>(SendMessageA(hostWindow, kAskDataBlock, 0, valueCount));
}

}  // namespace kx9::blocks
