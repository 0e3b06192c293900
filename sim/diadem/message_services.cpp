#include "sim/diadem/message_services.h"

#include <windows.h>

#include <cstring>

#include "common/text.h"
#include "common/win32/file.h"

namespace kx9::sim {
namespace {

// The parts of a text are separated by "|"; a negative part is all of it.
std::string PartOf(std::string text, int32_t part) {
  if (part < 0) return text;
  for (; part > 0; --part) text.erase(0, text.find('|') + 1);
  return text.substr(0, text.find('|'));
}

}  // namespace

std::ostream& operator<<(std::ostream& out, const Report& report) {
  return out << report.number << " \"" << report.text << "\" flag " << report.flag;
}

struct MessageServices::Entries {
  static void WINAPI Error(uint16_t module, uint32_t handle, uint16_t number, const char* text,
                           uint16_t flag) {
    Instance().CheckCaller(module, handle);
    Instance().Keep("[Errors]", {number, text, flag}, Instance().errors);
  }

  static void WINAPI Warning(uint16_t module, uint32_t handle, uint16_t number, const char* text,
                             uint16_t flag) {
    Instance().CheckCaller(module, handle);
    Instance().Keep("[Warnings]", {number, text, flag}, Instance().warnings);
  }

  static void WINAPI Versions(uint16_t module, uint32_t handle, int32_t /*lists*/,
                              const char* texts, int32_t count) {
    Instance().CheckCaller(module, handle);
    for (; count > 0; --count, texts += std::strlen(texts) + 1) {
      Instance().versions.emplace_back(texts);
    }
  }

  static void WINAPI Text(uint16_t module, uint32_t handle, int32_t number, int32_t part,
                          char* buffer, int32_t capacity) {
    Instance().CheckCaller(module, handle);
    if (handle == 0) return;
    FillTextBuffer(buffer, capacity, PartOf(Instance().Text(number), part));
  }

  static void WINAPI AssignHandler(uint16_t module, const char* name, uint32_t* handle) {
    MessageServices& self = Instance();
    const bool known = module == self.module && std::strcmp(name, "KX9SERIES") == 0;
    if (known && self.assignsHandler && !self.messageFile_.empty()) *handle = self.handle_ = 0x4711;
  }

  static void WINAPI ReleaseHandler(uint16_t module, uint32_t* handle) {
    Instance().CheckCaller(module, *handle);
    *handle = Instance().handle_ = 0;
  }

  static void WINAPI RegisterFile(const char* name) {
    Instance().ReadMessageFile(Instance().driverFolder_ + name);
  }

  // Only the low half of the answer means anything.
  static uint32_t WINAPI Module() { return 0xDEAD0000 | Instance().module; }
};

MessageServices::MessageServices(std::string driverFolder, std::vector<std::string>& breaches)
    : driverFolder_(std::move(driverFolder)), breaches_(breaches) {
  library_.Serve(5, &Entries::Error);
  library_.Serve(10, &Entries::Warning);
  library_.Serve(12, &Entries::Versions);
  library_.Serve(25, &Entries::Text);
  library_.Serve(27, &Entries::AssignHandler);
  library_.Serve(28, &Entries::ReleaseHandler);
  library_.Serve(29, &Entries::RegisterFile);
  library_.Serve(30, &Entries::Module);
}

void MessageServices::ReadMessageFile(const std::string& path) {
  const std::string content = ReadWholeFile(path).value_or("");
  std::string section;
  for (const std::string_view view : SplitLines(content)) {
    const std::string line(view);
    if (line.starts_with('[')) {
      section = line;
    } else if (!line.empty() && !line.starts_with(';')) {
      messageFile_[section][std::stoi(line)] = line.substr(line.find('=') + 1);
    }
  }
}

std::string MessageServices::Text(int number) const {
  const auto texts = messageFile_.find("[Texts]");
  if (texts == messageFile_.end()) return "";
  const auto text = texts->second.find(number);
  return text == texts->second.end() ? "" : text->second;
}

void MessageServices::CheckCaller(uint16_t callerModule, uint32_t handle) {
  if (callerModule == module && handle == handle_) return;
  breaches_.push_back(Concat("message call with module ", callerModule, " and handle ", handle));
}

void MessageServices::Keep(const char* section, const Report& report,
                           std::vector<Report>& reports) {
  reports.push_back(report);
  if (HoldsHandler() && !messageFile_[section].contains(report.number)) {
    breaches_.push_back(Concat(section, " of the message file lacks number ", report.number));
  }
}

}  // namespace kx9::sim
