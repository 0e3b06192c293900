#include "blockdialogs/card/driver.h"

#include <ranges>

#include "blockdialogs/card/operating_system.h"
#include "common/device/device_settings.h"
#include "common/device/enumeration.h"
#include "common/win32/message_box.h"

namespace kx9::dialogs {
namespace {

constexpr int kMostDevices = 6;

constexpr char kNoWdmSupport[] =
    "*** ACHTUNG ***\r\n"
    "Diese Treiberversion benötigt für die korrekte Funktion\r\n"
    "einen installierten Systemtreiber (QZ_KRVDR.SYS). Dieser Treiber\r\n"
    "ist ein WDM-Treiber und ist nur unter Windows 98SE, Millenium, Windows 2000\r\n"
    "sowie Windows XP lauffähig.\r\n"
    "Ihr Betriebssystem unterstützt keine WDM-Treiber. Bitte fragen Sie\r\n"
    "beim Hersteller nach einer passenden Treiberversion für Ihr Betriebssystem\r\n"
    "\r\n"
    "OS-Information: ";

int GetCardNumberForMap(int card) { return FindCardPosition(card).value_or(card); }

std::optional<DriverResources> AskResources(HANDLE device) {
  DriverResources resources{};
  if (!SendDriverRequest(device, DriverRequest::kResources, {}, RecordBytes(resources))) return {};
  return resources;
}

}  // namespace

bool Driver::EnsureDriverOpen() {
  if (!devices_) devices_ = OpenDriver();
  return devices_.has_value();
}

std::optional<Driver::Devices> Driver::OpenDriver() {
  if (const OsVersion version = GetOsVersion(); !IsWdmCapableOs(version)) {
    ShowMessage(kNoWdmSupport + GetOsDescription(version));
    return std::nullopt;
  }
  const DeviceList list = SetupLibrary().ListCardDevices();
  if (!list.complete && std::ssize(list.paths) < kMostDevices) return std::nullopt;

  Devices devices;
  for (const std::string& path : list.paths | std::views::take(kMostDevices)) {
    if (!devices.emplace_back(OpenDevicePath(path))) return std::nullopt;
  }
  return devices;
}

HANDLE Driver::DeviceAt(int position) const {
  return position >= 0 && position < DeviceCount() ? (*devices_)[position].get() : nullptr;
}

uint32_t Driver::MapRegisters(int card) const {
  MappedWindow window{};
  if (SendDriverRequest(DeviceAt(GetCardNumberForMap(card)), DriverRequest::kMapRegisters, {},
                        RecordBytes(window))) {
    return window.address;
  }
  ShowMessage("Fehler bei Mappen des Speichers");
  return 0;
}

bool Driver::UnmapRegisters(int card, uint32_t window) const {
  return SendDriverRequest(DeviceAt(GetCardNumberForMap(card)), DriverRequest::kUnmapRegisters,
                           RecordBytes(window), {});
}

std::optional<DriverResources> Driver::Resources(int card) const {
  return AskResources(DeviceAt(GetCardNumberForMap(card)));
}

bool Driver::DmaAvailable(int card) const {
  if (!IsDmaEnabled()) return false;
  const std::optional<DriverResources> resources = AskResources(DeviceAt(card));
  // The driver marks what it has not got with a negative number.
  return resources && static_cast<int32_t>(resources->dmaChannel) >= 0 &&
         static_cast<int32_t>(resources->irq) > 0 &&
         static_cast<int32_t>(resources->dmaRegisters) > 0;
}

}  // namespace kx9::dialogs
