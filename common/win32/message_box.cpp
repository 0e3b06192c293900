#include "common/win32/message_box.h"

#include <windows.h>

#include "common/win32/modules.h"

namespace kx9 {
namespace {

int Show(const std::string& text, const std::string& title, UINT style) {
  return MessageBoxA(GetActiveWindow(), text.c_str(), title.c_str(), style | MB_TASKMODAL);
}

}  // namespace

void ShowMessage(const std::string& text) { Show(text, ProgramName(), MB_OK); }

void ShowInformation(const std::string& text) { Show(text, "Information", MB_ICONINFORMATION); }

void ShowError(const std::string& text) { Show(text, "Fehler", MB_ICONERROR); }

bool Ask(const std::string& question) {
  return Show(question, "Bestätigen", MB_ICONQUESTION | MB_YESNO) == IDYES;
}

bool Confirm(const std::string& question) {
  return Show(question, "Warnung", MB_ICONWARNING | MB_YESNO) == IDYES;
}

}  // namespace kx9
