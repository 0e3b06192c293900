/*
 * Plays the host's side of the driver interface: requests go to the DLL's exports by ordinal and
 * carry their arguments in records laid out byte by byte. Load has to come before any of them, and
 * the text, dialog, variable and measurement calls are built on four thin wrappers around the
 * exports. A measurement runs Prepare, Start, Transfer or Tick, and Finish over the groups that
 * the measurement services hold. Breaches of the rules gather in one list, which is also handed to
 * the message and measurement services.
 */
#include "sim/diadem/diadem.h"

#include <stdexcept>

#include "common/text.h"
#include "common/win32/file.h"
#include "common/win32/global_memory.h"
#include "sim/windows/paths.h"

namespace kx9::sim {
namespace {

constexpr char kDriverFolder[] = "AddInfo\\";

using Command = void WINAPI(uint32_t command, void* data);

// What follows the subject is a text's block and length, or the dialog's two channel lists.
struct ConfigRequest : HostMemory {
  // Both pairs use the same eight bytes, 42 to 49, which end the 50-byte record. That works only
  // with handles and pointers of 32 bits.
  static constexpr size_t kBlock = 42;
  static constexpr size_t kLength = 46;
  static constexpr size_t kOutputList = 42;
  static constexpr size_t kInputList = 46;

  // The board takes bytes 8 to 24 and the type 25 to 41. The rest stays zero, so a handle, length
  // or list that the caller does not set reaches the driver as 0.
  explicit ConfigRequest(const Subject& subject) : HostMemory(50) {
    Set(0, subject.kind);
    SetText(8, 17, subject.board);
    SetText(25, 17, subject.type);
  }
};

// The mode's own number is the sub-code, except that single values turn from 0 into 5, the number
// that kInterrupt has as well.
uint32_t StartSubCode(Mode mode) {
  return mode == Mode::kSingleValues ? 5 : static_cast<uint32_t>(mode);
}

}  // namespace

std::string BoardName(std::string_view modelName, int card) {
  // Cutting the model name to 14 characters leaves room for the underscore, a one-digit card
  // number and a NUL in the 17-byte board field of a request.
  return Concat(modelName.substr(0, 14), "_", card);
}

void InstallCaptionFiles(const HostFolder& folder) {
  for (const char* name : {"QRM4PCI.CPT", "QRM4USB.CPT"}) folder.Copy(ShippedPath(name), name);
}

// The breach list and the messages are declared before the members that are given them, so they
// exist by then and are destroyed later. Keep that order of declaration.
Diadem::Diadem(const System& system)
    : messages_(ShippedPath(kDriverFolder), breaches_),
      services_(system.hostFolder.Path(), messages_, breaches_) {}

void Diadem::ClearReports() {
  messages_.errors.clear();
  messages_.warnings.clear();
}

void Diadem::Load() {
  driver_.emplace(ShippedPath(Concat(kDriverFolder, "KX9SERIES.DLL")));
  CallBack(0x10, 0, nullptr);
}

// The callback needs the DLL still loaded, while the handler is checked only after the DLL is
// gone, so that a release during unloading still counts. The destructor comes here too, and after
// an earlier Unload it returns at once.
void Diadem::Unload() {
  if (!driver_) return;
  CallBack(0x11, 0, nullptr);
  driver_.reset();
  if (messages_.HoldsHandler()) breaches_.push_back("the message handler was not released");
}

void Diadem::DeviceCommand(uint32_t command, void* data) {
  constexpr uint32_t kCloseDevices = 13;
  Driver().Export<Command>(1)(command, data);
  // Counted after the driver has returned, so that blocks freed during this very command are not
  // reported.
  if (command == kCloseDevices && services_.BlocksNotFreed() != 0) {
    breaches_.push_back(Concat(services_.BlocksNotFreed(), " blocks were never freed"));
  }
}

void Diadem::UserCommand(uint32_t command, void* data) {
  Driver().Export<Command>(3)(command, data);
}

int32_t Diadem::CallBack(uint32_t code, uint32_t index, void* data) {
  return Driver().Export<int32_t WINAPI(int32_t, uint32_t, uint32_t, void*)>(4)(0, code, index,
                                                                                data);
}

int32_t Diadem::VariableCommand(uint32_t variable, uint32_t command, int32_t card, int32_t channel,
                                void* value) {
  using VariableDo = int32_t WINAPI(int32_t, uint32_t, uint32_t, int32_t, int32_t, void*);
  return Driver().Export<VariableDo>(5)(0, variable, command, card, channel, value);
}

std::string Diadem::Text(const Subject& subject) {
  ConfigRequest request(subject);
  UserCommand(0, request.Address());
  // The driver allocates the block and the host frees it. The lock is declared after the owner and
  // so ends first, and the text is copied out before either goes.
  const UniqueGlobalBlock block(request.Get<HGLOBAL>(request.kBlock));
  const LockedGlobalBlock locked(block.get());
  const auto text = locked.Bytes().first(request.Get<uint32_t>(request.kLength));
  return {reinterpret_cast<const char*>(text.data()), text.size()};
}

void Diadem::SetText(const Subject& subject, std::string_view text) {
  // GHND clears the block, so the extra byte is the closing NUL.
  const HGLOBAL block = GlobalAlloc(GHND, text.size() + 1);
  text.copy(LockedGlobalBlock(block).As<char>(), text.size());
  ConfigRequest request(subject);
  request.Set(request.kBlock, block);
  UserCommand(1, request.Address());
  // The driver takes over the block and has to free it. GlobalFlags gives GMEM_INVALID_HANDLE for
  // a handle that is no longer valid, so any other answer means that the block still exists.
  if (GlobalFlags(block) != GMEM_INVALID_HANDLE) breaches_.push_back("a text was never freed");
}

void Diadem::Configure(const Subject& subject, const std::vector<std::string>& lines) {
  std::string text;
  // The last line gets its line end too: "SMS=1" and "PGA=0|2|" make two lines that both end in CR
  // LF.
  for (const std::string& line : lines) text += line + "\r\n";
  SetText(subject, text);
}

Subject Diadem::ShowDialog(const Subject& subject, const std::vector<DialogChannel>& channels) {
  constexpr size_t kEntrySize = 42;
  HostMemory entries(channels.size() * kEntrySize);
  for (size_t entry = 0; entry < channels.size(); ++entry) {
    entries.Set(entry * kEntrySize, channels[entry].kind);
    entries.Set(entry * kEntrySize + 4, channels[entry].number);
    entries.SetText(entry * kEntrySize + 8, 17, channels[entry].name);
  }
  // The list gives the count at 4 and the address of the entries at 12. With no channels that
  // address points right at the faulting page, so a driver that ignores the count is caught.
  HostMemory list(16);
  list.Set<int32_t>(4, channels.size());
  list.Set(12, entries.Address());

  ConfigRequest request(subject);
  // One list is set and the other stays null: kind 1 uses offset 46, the other kinds use 42.
  request.Set(subject.kind == 1 ? request.kInputList : request.kOutputList, list.Address());
  UserCommand(2, request.Address());
  // The driver writes the user's choice over the board and type in the request, so they are read
  // back from there. The kind stays as it was.
  return {subject.kind, request.Text(8, 17), request.Text(25, 17)};
}

// Callback 0x20 fills a description with the number of items at 0x357, and callback 0x30 then
// fills in one item at a time, counted from 1. The result is the index stored in the item at 0x13,
// not the item's place in the catalogue. Each Get and Set searches anew.
uint32_t Diadem::VariableIndex(std::string_view name) {
  constexpr uint16_t kVariableItem = 0x10;
  HostMemory description(0x35B);
  CallBack(0x20, 0, description.Address());
  HostMemory item(0x17);
  for (uint32_t number = 1; number <= description.Get<uint32_t>(0x357); ++number) {
    CallBack(0x30, number, item.Address());
    if (item.Get<uint16_t>(0x11) == kVariableItem && item.Text(0, 17) == name) {
      return item.Get<uint16_t>(0x13);
    }
  }
  throw std::invalid_argument(Concat("the driver has no variable ", name));
}

template <typename Value>
Value Diadem::Get(const Variable& variable) {
  constexpr bool kIsText = std::same_as<Value, std::string>;
  // A number gets exactly its own size, so a driver that writes a double where an int32_t is asked
  // for runs into the faulting page.
  constexpr size_t kSize = kIsText ? 4096 : sizeof(Value);
  HostMemory value(kSize);
  VariableCommand(VariableIndex(variable.name), 0x10, variable.card, variable.channel,
                  value.Address());
  if constexpr (kIsText) {
    return value.Text(0, kSize);
  } else {
    return value.Get<Value>(0);
  }
}

template <typename Value>
void Diadem::Set(const Variable& variable, const Value& value) {
  // HostMemory can be neither copied nor moved, so the optional lets each branch build it in place
  // with its own size. For a text, the one byte more stays zero and ends it.
  std::optional<HostMemory> memory;
  if constexpr (std::same_as<Value, std::string>) {
    memory.emplace(value.size() + 1).SetText(0, value.size(), value);
  } else {
    memory.emplace(sizeof value).Set(0, value);
  }
  VariableCommand(VariableIndex(variable.name), 0x20, variable.card, variable.channel,
                  memory->Address());
}

// The template bodies are in this file, so other files can link only against the types
// instantiated here.
template int32_t Diadem::Get(const Variable&);
template double Diadem::Get(const Variable&);
template std::string Diadem::Get(const Variable&);
template void Diadem::Set(const Variable&, const int32_t&);
template void Diadem::Set(const Variable&, const double&);
template void Diadem::Set(const Variable&, const std::string&);

// Add devices and groups first: the loops reach only the groups that exist at this moment.
void Diadem::Prepare() {
  InitBoards();
  InitDevices();
  for (HostInputGroup& group : services_.InputGroups()) InitInputs(group);
  for (HostOutputGroup& group : services_.OutputGroups()) InitOutputs(group);
  Finalize();
}

// The mode is read back from the group's record, so a change that the driver made there during
// Prepare decides the sub-code.
void Diadem::Start() {
  for (HostInputGroup& group : services_.InputGroups()) {
    Control(group, StartSubCode(group.CurrentMode()));
  }
  for (HostOutputGroup& group : services_.OutputGroups()) Control(group, 0);
}

void Diadem::Transfer() {
  for (HostInputGroup& group : services_.InputGroups()) TransferInputs(group);
  for (HostOutputGroup& group : services_.OutputGroups()) TransferOutputs(group);
}

void Diadem::Tick() {
  for (HostInputGroup& group : services_.InputGroups()) Tick(group);
  for (HostOutputGroup& group : services_.OutputGroups()) Tick(group);
}

void Diadem::Tick(HostChannelGroup& group) {
  const auto routine = reinterpret_cast<int32_t(WINAPI*)(void*)>(group.InterruptRoutine());
  // A record without a routine is passed over, and what a routine returns is ignored.
  if (routine != nullptr) routine(group.Record().Address());
}

// Inputs are told of the end before the stop; outputs are reset and inputs ended after it. Closing
// the devices comes after all group commands, because that is when blocks still allocated are
// counted as breaches.
void Diadem::Finish() {
  for (HostInputGroup& group : services_.InputGroups()) SignalEnd(group);
  Stop();
  for (HostOutputGroup& group : services_.OutputGroups()) ResetOutputs(group);
  for (HostInputGroup& group : services_.InputGroups()) EndInputs(group);
  CloseDevices();
  DeviceCommand(14, nullptr);
}

void Diadem::ControlCommand(uint32_t command, HostChannelGroup& group, uint32_t subCode) {
  HostMemory record(129);
  record.Set(0x00, group.Record().Address());
  record.Set(0x19, subCode);
  DeviceCommand(command, record.Address());
}

std::string Diadem::DataFilePath(std::string_view name) const {
  constexpr int kDataFolderText = 7;
  return services_.DataFilePath(messages_.Text(kDataFolderText), name, "I32");
}

std::vector<int32_t> Diadem::DataFileValues(std::string_view name) const {
  const std::string bytes = ReadWholeFile(DataFilePath(name)).value();
  // Ten bytes, for example, would be two values and half of a third.
  if (bytes.size() % sizeof(int32_t) != 0) throw std::runtime_error("the file ends within a value");
  std::vector<int32_t> values(bytes.size() / sizeof(int32_t));
  bytes.copy(reinterpret_cast<char*>(values.data()), bytes.size());
  return values;
}

}  // namespace kx9::sim
