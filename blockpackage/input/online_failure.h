// How an online computation that cannot be set up ends: the channel is measured without it.
#pragma once

#include <windows.h>

#include <string>

#include "blockpackage/card/card_dll_records.h"

namespace kx9::blocks {

inline void ShowOnlineMessage(const std::string& text, const char* caption, UINT icon = 0) {
  MessageBoxA(GetActiveWindow(), text.c_str(), caption, MB_OK | icon);
}

inline OnlineId FailWith(const std::string& text, const char* caption, UINT icon = 0) {
  ShowOnlineMessage(text, caption, icon);
  return kNoOnlineId;
}

}  // namespace kx9::blocks
