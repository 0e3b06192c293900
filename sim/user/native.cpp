#include "sim/user/native.h"

#include <commctrl.h>

#include <string_view>

#include "common/text.h"
#include "ui/form/native/widget.h"

namespace kx9::sim {
namespace {

constexpr size_t kLongestItem = 1024;

std::vector<std::string> ReadItems(HWND control, LRESULT count, UINT readMessage) {
  std::vector<std::string> items;
  for (int position = 0; position < count; ++position) {
    char text[kLongestItem] = {};
    TCITEMA tab = {.mask = TCIF_TEXT, .pszText = text, .cchTextMax = sizeof text};
    void* target = readMessage == TCM_GETITEMA ? static_cast<void*>(&tab) : text;
    SendMessageA(control, readMessage, position, reinterpret_cast<LPARAM>(target));
    items.push_back(text);
  }
  return items;
}

BOOL CALLBACK KeepName(HWND, LPSTR property, HANDLE, ULONG_PTR name) {
  constexpr std::string_view kPrefix = ui::kNamePropertyPrefix;
  if (IS_INTRESOURCE(property) || !std::string_view(property).starts_with(kPrefix)) return TRUE;
  *reinterpret_cast<std::string*>(name) = property + kPrefix.size();
  return FALSE;
}

}  // namespace

bool HasClass(HWND window, const char* windowClass) {
  char name[64] = {};
  GetClassNameA(window, name, sizeof name);
  return EqualsIgnoringCase(name, windowClass);
}

bool HasStyle(HWND window, DWORD style) { return (GetWindowLongA(window, GWL_STYLE) & style) != 0; }

bool IsPane(HWND window) { return HasClass(window, "#32770"); }

std::vector<HWND> ChildrenOf(HWND window) {
  std::vector<HWND> children;
  for (HWND child = GetWindow(window, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
    children.push_back(child);
  }
  return children;
}

HWND TabsOf(HWND window) { return FindWindowExA(window, nullptr, WC_TABCONTROLA, nullptr); }

std::string NameOf(HWND control) {
  std::string name;
  EnumPropsExA(control, KeepName, reinterpret_cast<LPARAM>(&name));
  return name;
}

std::string TextOf(HWND window) {
  std::string text(GetWindowTextLengthA(window), '\0');
  text.resize(GetWindowTextA(window, text.data(), text.size() + 1));
  return text;
}

std::vector<std::string> ItemsOf(HWND control) {
  const struct {
    const char* windowClass;
    UINT count;
    UINT read;
  } lists[] = {
      {WC_COMBOBOXA, CB_GETCOUNT, CB_GETLBTEXT},
      {WC_LISTBOXA, LB_GETCOUNT, LB_GETTEXT},
      {WC_TABCONTROLA, TCM_GETITEMCOUNT, TCM_GETITEMA},
      {STATUSCLASSNAMEA, SB_GETPARTS, SB_GETTEXTA},
  };
  for (const auto& list : lists) {
    if (HasClass(control, list.windowClass)) {
      return ReadItems(control, SendMessageA(control, list.count, 0, 0), list.read);
    }
  }
  const std::string text = TextOf(control);
  const std::vector<std::string_view> lines = SplitLines(text);
  return {lines.begin(), lines.end()};
}

}  // namespace kx9::sim
