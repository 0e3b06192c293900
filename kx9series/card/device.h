// One device of the cards' kernel driver: finding and opening it, requests, and its loss.
#pragma once

#include <windows.h>

#include <cstdint>
#include <optional>
#include <span>

#include "common/device/driver_requests.h"
#include "common/device/enumeration.h"
#include "common/win32/file.h"

namespace kx9::driver {

enum class DeviceKind {
  kNone = 0,
  kPci = 1,
  kUsbFirst = 2,
  kUsbSecond = 3,
  kUsbChip = 100,  // Shows only its chip maker's identifiers, and may be either USB card.
};

class TAdapter {
 public:
  TAdapter() = default;
  virtual ~TAdapter() = default;
  TAdapter(const TAdapter&) = delete;
  TAdapter& operator=(const TAdapter&) = delete;

  bool IsHandleValid() const { return handle_ != kNoDevice; }
  bool IsOpen() const { return IsHandleValid() && openCount_ > 0; }
  int32_t OpenCount() const { return openCount_; }
  DeviceKind Kind() const { return kind_; }

  // Neither calls the driver unless the device is open. A hard failure closes the device.
  bool IoControl(DriverRequest request, std::span<const std::byte> input,
                 std::span<std::byte> output);
  std::optional<size_t> ReadData(std::span<std::byte> buffer);

 protected:
  // Opens the device that has this index among the devices of a kind, with an open count of 1.
  // Devices that another process holds are not counted.
  bool OpenDevice(int index, DeviceKind kind);
  void CloseDevice();
  void KeepSetupLibraryLoaded() { setupLibrary_.KeepLoaded(); }

  // A hard failure has closed the device.
  virtual void DeviceLost() = 0;

  int32_t openCount_ = 0;

 private:
  // No real handle has this value: they are multiples of four.
  static inline const HANDLE kNoDevice = reinterpret_cast<HANDLE>(6);

  void CheckIoError();
  void CloseOnError();

  SetupLibrary setupLibrary_;
  HANDLE handle_ = kNoDevice;
  DeviceKind kind_ = DeviceKind::kNone;
};

}  // namespace kx9::driver
