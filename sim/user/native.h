// Reading the windows of a form from outside, through Windows alone.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

namespace kx9::sim {

bool HasClass(HWND window, const char* windowClass);
bool HasStyle(HWND window, DWORD style);
// A form's own window, or a group, panel or page in it.
bool IsPane(HWND window);

std::vector<HWND> ChildrenOf(HWND window);
// The row of tabs among a window's children; null unless the window holds pages.
HWND TabsOf(HWND window);

// The name that the control has in its form's description; empty when it has none.
std::string NameOf(HWND control);
std::string TextOf(HWND window);
// The entries of a list, the captions of tabs, the panels of a status bar, the lines of a memo.
std::vector<std::string> ItemsOf(HWND control);

}  // namespace kx9::sim
