// The cards' kernel driver: their devices, and the requests that these take.
#pragma once

#include <windows.h>

#include <cstddef>
#include <cstdint>
#include <list>
#include <map>
#include <span>
#include <string>
#include <vector>

#include "sim/card/breaches.h"
#include "sim/card/card.h"
#include "sim/driver/register_windows.h"
#include "sim/driver/setup_library.h"
#include "sim/windows/import_patch.h"
#include "sim/windows/sole.h"

namespace kx9::sim {

enum class Request : uint32_t {
  kRead = 0,  // No control code: a plain read, which fetches DMA data.
  kVersion = 0xA4102E00,
  kMap = 0xA410EC40,
  kUnmap = 0xA410EC44,
  kResources = 0xA410EC58,
};

struct LoggedRequest {
  int device;  // Counted in the order in which the devices were added.
  Request request;
  size_t inputSize = 0;

  bool operator==(const LoggedRequest&) const = default;
};

// A device of the cards' class that is no PCI card. It takes no request.
struct OtherDevice {
  std::string path;
  bool listed = true;
  bool opens = true;
};

// A device can be opened more than once. Closing a handle unmaps its windows.
class KernelDriver : public Sole<KernelDriver> {
 public:
  static constexpr uint32_t kVersion = 0x00050002;

  KernelDriver();
  ~KernelDriver();

  void Add(Card& card);
  void Add(const OtherDevice& device) { devices_.push_back({device}); }

  // The next request of this kind fails with this error.
  void FailNext(Request request, DWORD error) { failures_.push_back({request, error}); }

  const std::vector<LoggedRequest>& Log() const { return log_; }
  void ClearLog() { log_.clear(); }

  size_t OpenHandles() const { return handles_.size(); }
  size_t MappedWindows() const;

  // The address of the card's registers; 0 when they are not mapped.
  uintptr_t WindowOf(const Card& card) const;

  // An older driver takes only the window's address in the unmap request.
  bool takesLongUnmap = true;

  // Where the last DMA read has put its values.
  const void* lastDmaTarget = nullptr;

  Breaches breaches;
  SetupLibrary setupLibrary{[this] { return PresentDevices(); }};

 private:
  struct Device : OtherDevice {
    Card* card = nullptr;

    bool IsPresent() const { return card == nullptr || !card->HasVanished(); }
  };

  struct OpenDevice {
    int device;
    std::vector<uintptr_t> windows;
  };

  struct Transfer {
    Request request;
    std::span<const std::byte> input;
    std::span<std::byte> output;
    DWORD done = 0;

    DWORD Answer(std::initializer_list<uint32_t> words);
  };

  static HANDLE WINAPI OnCreateFile(const char* path, DWORD access, DWORD sharing,
                                    SECURITY_ATTRIBUTES* security, DWORD disposition, DWORD flags,
                                    HANDLE pattern);
  static BOOL WINAPI OnCloseHandle(HANDLE handle);
  static BOOL WINAPI OnDeviceIoControl(HANDLE handle, DWORD code, void* input, DWORD inputSize,
                                       void* output, DWORD outputSize, DWORD* returned,
                                       OVERLAPPED* overlapped);
  static BOOL WINAPI OnReadFile(HANDLE handle, void* buffer, DWORD size, DWORD* read,
                                OVERLAPPED* overlapped);

  SetupLibrary::Paths PresentDevices() const;
  HANDLE Open(int device);
  BOOL Serve(OpenDevice& open, Transfer transfer, DWORD* done);

  // These answer a Windows error code.
  DWORD Dispatch(OpenDevice& open, Transfer& transfer);
  DWORD Map(OpenDevice& open, Transfer& transfer);
  DWORD Unmap(OpenDevice& open, const Transfer& transfer);
  DWORD Resources(const OpenDevice& open, Transfer& transfer) const;
  DWORD ReadDma(Card& card, Transfer& transfer);

  std::vector<Device> devices_;
  std::map<HANDLE, OpenDevice> handles_;
  std::list<std::pair<Request, DWORD>> failures_;
  std::vector<LoggedRequest> log_;
  RegisterWindows windows_{breaches};
  ImportPatch createFile_;
  ImportPatch closeHandle_;
  ImportPatch deviceIoControl_;
  ImportPatch readFile_;
};

}  // namespace kx9::sim
