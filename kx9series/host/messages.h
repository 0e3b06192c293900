// DIAdem's message services, and the message file that we register with them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace kx9::driver {

// Shows a message box when DIAdem does not take the file; the driver works without it.
void RegisterMessageFile();
void ReleaseMessageFile();

// The texts of the message file.
enum class MessageFileText : int32_t {
  kDriverName = 1,
  kDriverTitle = 2,
  kCatalogueName = 3,
  kCatalogueTitles = 4,  // Has two parts.
  kMaker = 5,
  kDescription = 6,
  kDataFolder = 7,  // Where the measured-data files go.
  kVersion = 8,
  kHelpFile = 9,
};

inline constexpr int32_t kWholeText = -1;

// Has DIAdem copy a text, or one part of it, into the field.
void HostFetchText(MessageFileText text, int32_t part, std::span<char> field);

// DIAdem's to interpret; we pass it with every error and warning.
enum class MessageFlag : uint16_t { kClear = 0, kSet = 1 };

void HostShowError(uint16_t number, const std::string& text, MessageFlag flag);
void HostShowWarning(uint16_t number, const std::string& text, MessageFlag flag);

// Hands DIAdem version numbers, unless it has given us no message module.
void HostAnswerVersions(std::span<const char* const> versions);

// What DIAdem shows about the driver.
struct [[gnu::packed]] DriverDescriptionRecord {
  char name[17];
  char title[81];
  char maker[81];
  char description[255];
  char dataFolder[255];
  char version[81];
  char helpFile[81];
  uint32_t interfaceVersion;
  uint32_t catalogueItemCount;
};
static_assert(offsetof(DriverDescriptionRecord, description) == 0x0B3);
static_assert(offsetof(DriverDescriptionRecord, version) == 0x2B1);
static_assert(offsetof(DriverDescriptionRecord, interfaceVersion) == 0x353);

// Without a message module the texts stay as DIAdem passed them.
void DescribeDriver(DriverDescriptionRecord& record, uint32_t catalogueItemCount);

}  // namespace kx9::driver
