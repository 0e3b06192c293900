// The block package that ships, loaded, and called by ordinal as its host does.
#pragma once

#include <array>
#include <cstdint>

#include "sim/windows/loaded_dll.h"

namespace kx9::sim {

struct PackageExport {
  int ordinal;
  int argumentBytes;
};

inline constexpr PackageExport kAboutDlgProc{1, 16};
inline constexpr PackageExport kCommand{2, 12};
inline constexpr PackageExport kControl{3, 24};
inline constexpr PackageExport kDestroyBlock{4, 20};
inline constexpr PackageExport kGetGlobalPars{5, 8};
inline constexpr PackageExport kGetInfo{6, 24};
inline constexpr PackageExport kGetParameters{7, 20};
inline constexpr PackageExport kInitSim{8, 20};
inline constexpr PackageExport kPause{9, 24};
inline constexpr PackageExport kRestoreParameters{10, 24};
inline constexpr PackageExport kSaveParameters{11, 24};
inline constexpr PackageExport kSetGlobalPars{12, 12};
inline constexpr PackageExport kSetInit{13, 16};
inline constexpr PackageExport kSimulation{14, 24};
inline constexpr PackageExport kStarten{15, 20};
inline constexpr PackageExport kStoppen{16, 20};

class Package {
 public:
  using Arguments = std::array<intptr_t, 6>;

  Package();

  HMODULE Module() const { return dll_.Module(); }

  // The arguments that are not given are 0. Throws when the export takes other than its argument
  // bytes off the stack.
  intptr_t Call(PackageExport entry, const Arguments& arguments = {}) const;

 private:
  LoadedDll dll_;
  std::array<void*, kStoppen.ordinal + 1> entries_{};
};

// A window or a memory block as an argument.
inline intptr_t AsArgument(const void* handle) { return reinterpret_cast<intptr_t>(handle); }

}  // namespace kx9::sim
