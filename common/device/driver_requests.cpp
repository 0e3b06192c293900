/*
 * Hands one request to the kernel driver through DeviceIoControl and reports only whether it
 * succeeded.
 */
#include "common/device/driver_requests.h"

namespace kx9 {

bool SendDriverRequest(HANDLE device, DriverRequest request, std::span<const std::byte> input,
                       std::span<std::byte> output) {
  // Required by DeviceIoControl when no OVERLAPPED is passed; the count is dropped.
  DWORD returned = 0;
  return DeviceIoControl(device, static_cast<DWORD>(request), const_cast<std::byte*>(input.data()),
                         input.size(), output.data(), output.size(), &returned, nullptr);
}

}  // namespace kx9
