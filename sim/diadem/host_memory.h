// Memory that the host shows to the driver: exactly as much as promised, then a page that faults.
#pragma once

#include <cstddef>
#include <cstring>
#include <span>
#include <string>
#include <string_view>

namespace kx9::sim {

// Fields are reached by their offsets, so that a wrong layout in the driver does not go unnoticed.
class HostMemory {
 public:
  explicit HostMemory(size_t size, unsigned char filling = 0);
  ~HostMemory();
  HostMemory(const HostMemory&) = delete;
  HostMemory& operator=(const HostMemory&) = delete;

  std::span<char> Bytes() const { return bytes_; }
  void* Address(size_t offset = 0) const { return bytes_.subspan(offset).data(); }

  template <typename Value>
  Value Get(size_t offset) const {
    Value value;
    std::memcpy(&value, bytes_.subspan(offset, sizeof value).data(), sizeof value);
    return value;
  }

  template <typename Value>
  void Set(size_t offset, const Value& value) {
    std::memcpy(bytes_.subspan(offset, sizeof value).data(), &value, sizeof value);
  }

  // Characters up to a NUL.
  std::string Text(size_t offset, size_t fieldSize) const;
  void SetText(size_t offset, size_t fieldSize, std::string_view text);

  // A length byte, then the characters.
  void SetShortText(size_t offset, std::string_view text);

 private:
  char* pages_;
  std::span<char> bytes_;
};

}  // namespace kx9::sim
