// The pixels of a window as the user sees them.
#pragma once

#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

namespace kx9::sim {

class Screenshot {
 public:
  // Lets the window finish its painting first.
  explicit Screenshot(HWND window);

  bool Contains(COLORREF colour) const;
  // As a bitmap file. Throws when it cannot be written.
  void Save(const std::string& path) const;

 private:
  BITMAPINFOHEADER format_;
  std::vector<uint32_t> pixels_;
};

}  // namespace kx9::sim
