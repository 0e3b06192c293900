#include "blockdialogs/card/operating_system.h"

#include "common/short_string.h"
#include "common/text.h"
#include "common/win32/library.h"

namespace kx9::dialogs {
namespace {

constexpr DWORD kWindows2000Major = 5;
constexpr DWORD kWindows9xMajor = 4;
constexpr DWORD kWindows98Minor = 10;
constexpr WORD kFirstSecondEditionBuild = 1999;

}  // namespace

OsVersion GetOsVersion() {
  const auto getVersion =
      FindEntryPoint<decltype(GetVersionExA)>(GetModuleHandleA("KERNEL32.DLL"), "GetVersionExA");
  OSVERSIONINFOA version{.dwOSVersionInfoSize = sizeof version};
  if (getVersion == nullptr || !getVersion(&version)) return std::nullopt;
  return version;
}

bool IsWdmCapableOs(const OsVersion& version) {
  if (!version) return false;
  if (version->dwMajorVersion != kWindows9xMajor) {
    return version->dwMajorVersion >= kWindows2000Major;
  }
  if (version->dwPlatformId == VER_PLATFORM_WIN32_NT) return false;
  if (version->dwMinorVersion != kWindows98Minor) return version->dwMinorVersion > kWindows98Minor;
  return LOWORD(version->dwBuildNumber) >= kFirstSecondEditionBuild;
}

std::string GetOsDescription(const OsVersion& version) {
  if (!version) return "No information availiable";
  return Concat(FieldText(version->szCSDVersion), " V ", version->dwMajorVersion, '.',
                version->dwMinorVersion, '.', version->dwBuildNumber,
                " Platform-ID: ", version->dwPlatformId);
}

}  // namespace kx9::dialogs
