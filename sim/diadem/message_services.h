// DIAdem's message services: they read the driver's message file and keep what it reports.
#pragma once

#include <cstdint>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "sim/diadem/service_library.h"
#include "sim/windows/sole.h"

namespace kx9::sim {

struct Report {
  int number;
  std::string text;
  int flag = 1;

  bool operator==(const Report&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Report& report);

class MessageServices : public Sole<MessageServices> {
 public:
  // What the driver does wrong is added to `breaches`.
  MessageServices(std::string driverFolder, std::vector<std::string>& breaches);

  // What a test may change before the driver is loaded.
  uint16_t module = 3;
  bool assignsHandler = true;

  std::vector<Report> errors;
  std::vector<Report> warnings;
  std::vector<std::string> versions;

  bool HoldsHandler() const { return handle_ != 0; }

  // A text of the message file that the driver has registered; empty when there is none.
  std::string Text(int number) const;

 private:
  using Section = std::map<int, std::string>;
  struct Entries;

  void ReadMessageFile(const std::string& path);
  void CheckCaller(uint16_t callerModule, uint32_t handle);
  void Keep(const char* section, const Report& report, std::vector<Report>& reports);

  ServiceLibrary library_{"GFSWEMI.DLL"};
  std::string driverFolder_;
  std::vector<std::string>& breaches_;
  std::map<std::string, Section> messageFile_;
  uint32_t handle_ = 0;
};

}  // namespace kx9::sim
