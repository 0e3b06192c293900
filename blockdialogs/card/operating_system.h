// Whether this Windows can run the cards' kernel driver at all.
#pragma once

#include <windows.h>

#include <optional>
#include <string>

namespace kx9::dialogs {

// Nothing when Windows does not tell.
using OsVersion = std::optional<OSVERSIONINFOA>;

OsVersion GetOsVersion();

// WDM drivers run from Windows 98 SE and Windows 2000 on.
bool IsWdmCapableOs(const OsVersion& version);

std::string GetOsDescription(const OsVersion& version);

}  // namespace kx9::dialogs
