/*
 * Wraps DIAdem's message services, which know the driver by a module number and a message handle.
 * `RegisterMessageFile` has DIAdem write the handle into a table cell for the current module, so
 * it must run before texts, errors or warnings can go out with a handle. Later calls ask for the
 * module number afresh and look the handle up in that table. `ReleaseMessageFile` hands the same
 * cell back.
 */
#include "kx9series/host/messages.h"

#include <windows.h>

#include <array>

namespace kx9::driver {

// The ordinals are in gfswemi.def.
extern "C" {
void WINAPI MessageError(uint16_t module, uint32_t handle, uint16_t number, const char* text,
                         MessageFlag);
void WINAPI MessageWarning(uint16_t module, uint32_t handle, uint16_t number, const char* text,
                           MessageFlag);
void WINAPI MessageVersions(uint16_t module, uint32_t handle, int32_t listCount, const char* texts,
                            int32_t textCount);
void WINAPI MessageText(uint16_t module, uint32_t handle, MessageFileText, int32_t part,
                        char* field, int32_t capacity);
void WINAPI MessageAssignHandler(uint16_t module, const char* name, uint32_t* handle);
void WINAPI MessageReleaseHandler(uint16_t module, uint32_t* handle);
void WINAPI MessageRegisterFile(const char* path);
uint16_t WINAPI MessageModule();
}

namespace {

constexpr uint16_t kNoModule = 0;

// By the module number that DIAdem gives us.
std::array<uint32_t, 11> messageHandleTable;

// Null when there is no module, or none that the table has room for.
uint32_t* HandleCell(uint16_t module) {
  // Module 0 counts as none and the table has 11 cells, so modules 1 to 10 get a cell. Module 11
  // gets null instead of an address past the end.
  const bool usable = module != kNoModule && module < messageHandleTable.size();
  return usable ? &messageHandleTable[module] : nullptr;
}

uint32_t HandleOf(uint16_t module) {
  const uint32_t* cell = HandleCell(module);
  // The table starts out zeroed, so a module without a handle yet reads 0, just like one without a
  // cell.
  return cell ? *cell : 0;
}

}  // namespace

void RegisterMessageFile() {
  MessageRegisterFile(".\\KX9SERIES.ATD");
  const uint16_t module = MessageModule();
  if (uint32_t* cell = HandleCell(module)) MessageAssignHandler(module, "KX9SERIES", cell);
  // The assignment returns nothing, so a handle that is still 0 is the sign of failure. A module
  // without a cell ends in the message box too.
  if (HandleOf(module) != 0) return;
  MessageBoxA(nullptr,
              "The message file \"KX9SERIES\" could not be assigned with message + handler.",
              "Initialisation error: Driver \"KX9SERIES\"", MB_ICONERROR);
}

void ReleaseMessageFile() {
  const uint16_t module = MessageModule();
  // A nonzero handle proves that the module has a cell, so `HandleCell` cannot give null here.
  if (HandleOf(module) != 0) MessageReleaseHandler(module, HandleCell(module));
}

void HostFetchText(MessageFileText text, int32_t part, std::span<char> field) {
  const uint16_t module = MessageModule();
  MessageText(module, HandleOf(module), text, part, field.data(), std::ssize(field));
}

void HostShowError(uint16_t number, const std::string& text, MessageFlag flag) {
  const uint16_t module = MessageModule();
  MessageError(module, HandleOf(module), number, text.c_str(), flag);
}

void HostShowWarning(uint16_t number, const std::string& text, MessageFlag flag) {
  const uint16_t module = MessageModule();
  MessageWarning(module, HandleOf(module), number, text.c_str(), flag);
}

void HostAnswerVersions(std::span<const char* const> versions) {
  constexpr size_t kListSize = 256;

  std::string list;
  // The texts stand back to back, each with its terminator: "1.0" and "2.1" take 8 of the 256
  // characters. `resize` fills the rest with zeros and would cut off a longer list.
  for (const char* version : versions) list.append(version).push_back('\0');
  list.resize(kListSize);
  const uint16_t module = MessageModule();
  if (module == kNoModule) return;
  MessageVersions(module, HandleOf(module), 1, list.data(), std::ssize(versions));
}

void DescribeDriver(DriverDescriptionRecord& record, uint32_t catalogueItemCount) {
  constexpr uint32_t kInterfaceVersion = 200;

  record.interfaceVersion = kInterfaceVersion;
  record.catalogueItemCount = catalogueItemCount;
  // The two numbers above need no message file, so they are filled in even when the texts are not.
  if (MessageModule() == kNoModule) return;
  HostFetchText(MessageFileText::kDriverName, kWholeText, record.name);
  HostFetchText(MessageFileText::kDriverTitle, kWholeText, record.title);
  HostFetchText(MessageFileText::kMaker, kWholeText, record.maker);
  HostFetchText(MessageFileText::kDescription, kWholeText, record.description);
  HostFetchText(MessageFileText::kDataFolder, kWholeText, record.dataFolder);
  HostFetchText(MessageFileText::kVersion, kWholeText, record.version);
  HostFetchText(MessageFileText::kHelpFile, kWholeText, record.helpFile);
}

}  // namespace kx9::driver
