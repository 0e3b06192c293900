/*
 * Finds a card among the device paths that Windows lists, opens it and passes requests to its
 * kernel driver. `Identify` and `Serves` decide which paths `OpenDevice` tries. Later requests and
 * reads share one rule for failures: a few errors leave the handle open, and every other one
 * closes it and then tells the derived class through `DeviceLost`.
 */
#include "kx9series/card/device.h"

#include <string>
#include <string_view>

#include "common/text.h"

namespace kx9::driver {
namespace {

struct DeviceIdentity {
  DeviceKind kind;
  std::string_view bus;
  std::string_view vendor;
  std::string_view product;
  std::string_view fallbackName;  // Some USB drivers open only under this name and a number.
};

constexpr std::string_view kPciBus = R"(\?\pci#)";
constexpr std::string_view kUsbBus = R"(\?\usb#)";

constexpr DeviceIdentity kIdentities[] = {
    {DeviceKind::kPci, kPciBus, "1057", "1801"},
    {DeviceKind::kUsbFirst, kUsbBus, "1057", "1801", R"(\\.\KX9USB-)"},
    {DeviceKind::kUsbSecond, kUsbBus, "1057", "1802", R"(\\.\LINKVO-)"},
    {DeviceKind::kUsbChip, kUsbBus, "04b4", "8613"},
    {DeviceKind::kUsbChip, kUsbBus, "0547", "2131"},
};

const DeviceIdentity* Identify(std::string_view path) {
  for (const DeviceIdentity& row : kIdentities) {
    if (Contains(path, row.bus) &&
        (Contains(path, Concat("vid_", row.vendor, "&pid_", row.product)) ||
         Contains(path, Concat("ven_", row.vendor, "&dev_", row.product)))) {
      return &row;
    }
  }
  return nullptr;
}

// A chip maker's row cannot tell the two USB cards apart, so it matches a search for either, but
// not one for `kPci` or for `kUsbChip` itself.
bool Serves(DeviceKind found, DeviceKind wanted) {
  if (found != DeviceKind::kUsbChip) return found == wanted;
  return wanted == DeviceKind::kUsbFirst || wanted == DeviceKind::kUsbSecond;
}

}  // namespace

bool TAdapter::OpenDevice(int index, DeviceKind kind) {
  int opened = 0;
  for (const std::string& path : setupLibrary_.ListCardDevices().paths) {
    const DeviceIdentity* identity = Identify(path);
    if (identity == nullptr || !Serves(identity->kind, kind)) continue;

    UniqueHandle device = OpenDevicePath(path);
    if (!device && !identity->fallbackName.empty()) {
      device = OpenDevicePath(Concat(identity->fallbackName, opened));
    }
    // Only devices that opened advance the count. With index 1, the first that opens is skipped
    // and its handle given up at the end of the pass, and the second is kept.
    if (device && opened++ == index) {
      handle_ = device.release();
      kind_ = identity->kind;
      openCount_ = 1;
      return true;
    }
  }
  return false;
}

void TAdapter::CloseDevice() {
  if (IsHandleValid()) CloseHandle(handle_);
  handle_ = kNoDevice;
  openCount_ = 0;
}

bool TAdapter::IoControl(DriverRequest request, std::span<const std::byte> input,
                         std::span<std::byte> output) {
  if (!IsOpen()) return false;
  if (SendDriverRequest(handle_, request, input, output)) return true;
  CheckIoError();
  return false;
}

std::optional<size_t> TAdapter::ReadData(std::span<std::byte> buffer) {
  if (!IsOpen()) return std::nullopt;
  DWORD count = 0;
  if (ReadFile(handle_, buffer.data(), buffer.size(), &count, nullptr)) return count;
  CheckIoError();
  return std::nullopt;
}

// Must run right after the failed call, since another Windows call could replace the last error.
void TAdapter::CheckIoError() {
  const DWORD error = GetLastError();
  const bool soft =
      error == ERROR_INVALID_PARAMETER || error == ERROR_BUSY_DRIVE || error == ERROR_BUSY;
  if (!soft) CloseOnError();
}

void TAdapter::CloseOnError() {
  // `DeviceLost` then already finds the handle invalid and the open count at 0.
  CloseDevice();
  DeviceLost();
}

}  // namespace kx9::driver
