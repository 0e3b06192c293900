#include "sim/driver/kernel_driver.h"

#include <algorithm>
#include <cstring>

#include "common/text.h"
#include "sim/windows/allocation_counter.h"
#include "sim/windows/last_error.h"

namespace kx9::sim {
namespace {

constexpr char kKernel[] = "kernel32.dll";

constexpr size_t kShortUnmap = 4;
constexpr size_t kLongUnmap = 8;

}  // namespace

KernelDriver::KernelDriver()
    : createFile_(kKernel, "CreateFileA", &OnCreateFile),
      closeHandle_(kKernel, "CloseHandle", &OnCloseHandle),
      deviceIoControl_(kKernel, "DeviceIoControl", &OnDeviceIoControl),
      readFile_(kKernel, "ReadFile", &OnReadFile) {}

KernelDriver::~KernelDriver() {
  while (!handles_.empty()) OnCloseHandle(handles_.begin()->first);
}

void KernelDriver::Add(Card& card) {
  const std::string path = Concat("\\\\?\\pci#ven_1057&dev_1801#slot", devices_.size(),
                                  "#{4d36e971-e325-11ce-c108-00c02be10318}");
  devices_.push_back({{.path = path}, &card});
  card.onChange = [this] { windows_.Thaw(); };
}

size_t KernelDriver::MappedWindows() const {
  size_t count = 0;
  for (const auto& [handle, open] : handles_) count += open.windows.size();
  return count;
}

uintptr_t KernelDriver::WindowOf(const Card& card) const {
  for (const auto& [handle, open] : handles_) {
    if (devices_[open.device].card == &card && !open.windows.empty()) return open.windows.back();
  }
  return 0;
}

SetupLibrary::Paths KernelDriver::PresentDevices() const {
  SetupLibrary::Paths paths;
  for (const Device& device : devices_) {
    if (device.listed && device.IsPresent()) paths.push_back(device.path);
  }
  return paths;
}

HANDLE WINAPI KernelDriver::OnCreateFile(const char* path, DWORD access, DWORD sharing,
                                         SECURITY_ATTRIBUTES* security, DWORD disposition,
                                         DWORD flags, HANDLE pattern) {
  KernelDriver& driver = Instance();
  const auto device = std::ranges::find(driver.devices_, std::string_view(path), &Device::path);
  if (device != driver.devices_.end()) return driver.Open(device - driver.devices_.begin());
  return driver.createFile_.Original<decltype(CreateFileA)>()(path, access, sharing, security,
                                                              disposition, flags, pattern);
}

HANDLE KernelDriver::Open(int index) {
  const Uncounted ours;
  const Device& device = devices_[index];
  if (!device.IsPresent() || !device.opens || (device.card && device.card->heldByAnotherProcess)) {
    SetLastError(device.IsPresent() ? ERROR_SHARING_VIOLATION : ERROR_FILE_NOT_FOUND);
    return INVALID_HANDLE_VALUE;
  }
  // A real handle, so that it is like no other and shows when it leaks.
  const HANDLE handle = CreateEventA(nullptr, FALSE, FALSE, nullptr);
  handles_[handle] = {index};
  return handle;
}

BOOL WINAPI KernelDriver::OnCloseHandle(HANDLE handle) {
  KernelDriver& driver = Instance();
  if (const auto closed = driver.handles_.extract(handle)) {
    for (const uintptr_t window : closed.mapped().windows) driver.windows_.Unmap(window);
  }
  return driver.closeHandle_.Original<decltype(CloseHandle)>()(handle);
}

BOOL WINAPI KernelDriver::OnDeviceIoControl(HANDLE handle, DWORD code, void* input, DWORD inputSize,
                                            void* output, DWORD outputSize, DWORD* returned,
                                            OVERLAPPED* overlapped) {
  KernelDriver& driver = Instance();
  const auto open = driver.handles_.find(handle);
  if (open == driver.handles_.end()) {
    return driver.deviceIoControl_.Original<decltype(DeviceIoControl)>()(
        handle, code, input, inputSize, output, outputSize, returned, overlapped);
  }
  return driver.Serve(open->second,
                      {.request = static_cast<Request>(code),
                       .input = {static_cast<const std::byte*>(input), inputSize},
                       .output = {static_cast<std::byte*>(output), outputSize}},
                      returned);
}

BOOL WINAPI KernelDriver::OnReadFile(HANDLE handle, void* buffer, DWORD size, DWORD* read,
                                     OVERLAPPED* overlapped) {
  KernelDriver& driver = Instance();
  const auto open = driver.handles_.find(handle);
  if (open == driver.handles_.end()) {
    return driver.readFile_.Original<decltype(ReadFile)>()(handle, buffer, size, read, overlapped);
  }
  return driver.Serve(
      open->second, {.request = Request::kRead, .output = {static_cast<std::byte*>(buffer), size}},
      read);
}

BOOL KernelDriver::Serve(OpenDevice& open, Transfer transfer, DWORD* done) {
  const Uncounted ours;
  log_.push_back({open.device, transfer.request, transfer.input.size()});
  const DWORD error = Dispatch(open, transfer);
  if (done != nullptr) {
    *done = transfer.done;
  } else {
    breaches.Report("a synchronous request has no place for its byte count");
  }
  return error == ERROR_SUCCESS ? TRUE : FailWith(error);
}

DWORD KernelDriver::Dispatch(OpenDevice& open, Transfer& transfer) {
  const auto failure =
      std::ranges::find(failures_, transfer.request, &std::pair<Request, DWORD>::first);
  if (failure != failures_.end()) {
    const DWORD error = failure->second;
    failures_.erase(failure);
    return error;
  }

  const Device& device = devices_[open.device];
  if (device.card == nullptr) return ERROR_INVALID_FUNCTION;
  if (!device.IsPresent()) return ERROR_DEVICE_NOT_CONNECTED;
  switch (transfer.request) {
    case Request::kVersion: return transfer.Answer({kVersion});
    case Request::kMap: return Map(open, transfer);
    case Request::kUnmap: return Unmap(open, transfer);
    case Request::kResources: return Resources(open, transfer);
    case Request::kRead: return ReadDma(*device.card, transfer);
  }
  breaches.Report("unknown request 0x", Hex(static_cast<uint32_t>(transfer.request), 8));
  return ERROR_INVALID_FUNCTION;
}

DWORD KernelDriver::Transfer::Answer(std::initializer_list<uint32_t> words) {
  const std::span<const std::byte> bytes = std::as_bytes(std::span(words));
  if (output.size() < bytes.size()) return ERROR_INSUFFICIENT_BUFFER;
  std::ranges::copy(bytes, output.begin());
  done = bytes.size();
  return ERROR_SUCCESS;
}

DWORD KernelDriver::Map(OpenDevice& open, Transfer& transfer) {
  const uintptr_t window = windows_.Map(*devices_[open.device].card);
  if (window == 0) return ERROR_NO_SYSTEM_RESOURCES;
  open.windows.push_back(window);
  return transfer.Answer({window, 0, 0});
}

DWORD KernelDriver::Unmap(OpenDevice& open, const Transfer& transfer) {
  const size_t size = transfer.input.size();
  if (size != kShortUnmap && (size != kLongUnmap || !takesLongUnmap)) {
    return ERROR_INVALID_PARAMETER;
  }
  uintptr_t window = 0;
  std::memcpy(&window, transfer.input.data(), sizeof window);
  if (std::erase(open.windows, window) == 0) {
    breaches.Report("unmap of a window that this handle has not mapped");
    return ERROR_INVALID_ADDRESS;
  }
  windows_.Unmap(window);
  return ERROR_SUCCESS;
}

DWORD KernelDriver::Resources(const OpenDevice& open, Transfer& transfer) const {
  const bool dma = devices_[open.device].card->model.dma;
  const uint32_t slot = open.device;
  const uint32_t physicalAddress = 0xFEB00000 + slot * 0x10000;
  const uint32_t virtualAddress = 0xF7A00000 + slot * 0x10000;
  const uint32_t mappedAddress = open.windows.empty() ? 0 : open.windows.back();
  const uint32_t irq = 16 + slot;
  const uint32_t dmaRegisters = dma ? 17 : 0;
  const uint32_t largestBlock = dma ? 0x10000 : 0;
  const uint32_t dmaBuffer = dma ? 0x82000000 + slot * 0x10000 : 0;
  const uint32_t instances = std::ranges::count_if(
      handles_, [&](const auto& entry) { return entry.second.device == open.device; });
  return transfer.Answer({physicalAddress, virtualAddress, mappedAddress, slot, irq, dmaRegisters,
                          largestBlock, dmaBuffer, instances});
}

DWORD KernelDriver::ReadDma(Card& card, Transfer& transfer) {
  if (card.IsHalted()) return ERROR_BUSY;
  const size_t scanSize = card.acquisition.Sources().size() * sizeof(int32_t);
  const size_t size = transfer.output.size();
  if (!card.acquisition.dmaMode || scanSize == 0 || size % scanSize != 0) {
    breaches.Report("a DMA read of ", size, " bytes, which the card is not set up for");
    return ERROR_INVALID_PARAMETER;
  }
  lastDmaTarget = transfer.output.data();
  card.acquisition.FetchValues(
      {reinterpret_cast<int32_t*>(transfer.output.data()), size / sizeof(int32_t)});
  transfer.done = size;
  return ERROR_SUCCESS;
}

}  // namespace kx9::sim
