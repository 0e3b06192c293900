#include "ui/form/prompts.h"

#include <windows.h>

#include <commdlg.h>

#include <algorithm>

#include "ui/form/form.h"

namespace kx9::ui {

std::string InputBox(const std::string& caption, const std::string& prompt,
                     const std::string& proposal) {
  std::string answer = proposal;
  Form form({
      .caption = caption,
      .content = Column({
                            Label("Prompt", prompt),
                            Edit("Answer", proposal).Grow(),
                            Row({
                                Spring(),
                                Button("OK", "OK").Default().On([&] {
                                  answer = form["Answer"].Text();
                                  form.Close();
                                }),
                                Button("Cancel", "Abbrechen").Cancel().On([&] { form.Close(); }),
                            }),
                        })
                     .Spacing(8, 8),
  });
  form.ShowModal();
  return answer;
}

std::optional<std::string> ChooseFile(const FileRequest& request) {
  // Windows wants every piece closed by a NUL, and one more at the end.
  std::string filter = request.filter + '|';
  std::ranges::replace(filter, '|', '\0');
  char path[MAX_PATH] = {};
  OPENFILENAMEA dialog = {
      .lStructSize = sizeof dialog,
      .hwndOwner = GetActiveWindow(),
      .lpstrFilter = filter.c_str(),
      .lpstrFile = path,
      .nMaxFile = sizeof path,
      .lpstrTitle = request.title.empty() ? nullptr : request.title.c_str(),
      // The current folder is the host's.
      .Flags = OFN_HIDEREADONLY | OFN_NOCHANGEDIR,
      .lpstrDefExt = request.defaultExtension.empty() ? nullptr : request.defaultExtension.c_str(),
  };
  if (!GetOpenFileNameA(&dialog)) return std::nullopt;
  return path;
}

}  // namespace kx9::ui
