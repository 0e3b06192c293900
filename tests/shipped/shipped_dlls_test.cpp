// What ships, looked at from outside: the files as a host's loader finds them.

#include <windows.h>

#include <gmock/gmock.h>

#include <map>

#include "sim/machine.h"
#include "sim/windows/image.h"
#include "sim/windows/loaded_dll.h"
#include "sim/windows/paths.h"
#include "sim/windows/system.h"

namespace kx9 {
namespace {

using testing::ElementsAre;

using Exports = std::map<int, std::string>;

constexpr char kDriverFile[] = "AddInfo\\KX9SERIES.DLL";

// A DLL that is mapped but not run.
class Image {
 public:
  // DONT_RESOLVE_DLL_REFERENCES maps the sections at their virtual offsets but neither runs
  // DllMain nor loads the imported DLLs. So offsets in the headers can be followed as they stand,
  // and a file can be looked at even where its neighbours are absent.
  explicit Image(const std::string& path)
      : module_(LoadLibraryExA(path.c_str(), nullptr, DONT_RESOLVE_DLL_REFERENCES)) {
    if (module_ == nullptr) throw std::runtime_error("cannot map " + path);
  }
  ~Image() { FreeLibrary(module_); }

  const IMAGE_NT_HEADERS32& Headers() const { return sim::ImageHeaders(module_); }

  // Names and name ordinals are parallel arrays, and an ordinal there counts from the table's
  // Base: with Base 1, an entry of 12 stands for export 13. A function exported by number alone
  // has no entry here and stays out of the map.
  Exports NamedExports() const {
    const auto* table = Directory<IMAGE_EXPORT_DIRECTORY>(IMAGE_DIRECTORY_ENTRY_EXPORT);
    Exports exports;
    for (DWORD i = 0; i < table->NumberOfNames; ++i) {
      exports[table->Base + At<WORD>(table->AddressOfNameOrdinals)[i]] =
          At<char>(At<DWORD>(table->AddressOfNames)[i]);
    }
    return exports;
  }

  std::vector<std::string> ImportedDlls() const {
    std::vector<std::string> names;
    // The import table carries no count. It ends with a descriptor whose Name is zero.
    for (auto* dll = Directory<IMAGE_IMPORT_DESCRIPTOR>(IMAGE_DIRECTORY_ENTRY_IMPORT); dll->Name;
         ++dll) {
      names.push_back(At<char>(dll->Name));
    }
    return names;
  }

 private:
  template <typename Record>
  const Record* At(DWORD offset) const {
    return sim::InImage<Record>(module_, offset);
  }

  template <typename Record>
  const Record* Directory(int entry) const {
    return sim::ImageDirectory<Record>(module_, entry);
  }

  HMODULE module_;
};

struct ShippedDll {
  const char* name;
  const char* file;
  Exports exports;
  std::vector<std::string> neighbours;  // What it may import besides Windows.
};

// The exports are compared as whole maps, so an additional name fails the test just as a missing
// or renumbered one does. The driver's ordinals jump from 5 to 13, and that gap belongs to what is
// checked.
const ShippedDll kShippedDlls[] = {
    {"Driver",
     kDriverFile,
     {{1, "DeviceExample"},
      {2, "IntrInputValueGet"},
      {3, "DeviceExampleUserI"},
      {4, "GPICallBack"},
      {5, "fVariableDo"},
      {13, "SetAnalogOut"},
      {14, "SetDigitalOut"},
      {15, "SetPWMOut"},
      {16, "CalibrateDA"}},
     {"GfSMEAS.dll", "GFSWEMI.dll"}},
    {"BlockPackage",
     "KX9Paket.DLL",
     {{1, "AboutDlgProc"},
      {2, "Command"},
      {3, "Control"},
      {4, "DestroyBlock"},
      {5, "GetGlobalPars"},
      {6, "GetInfo"},
      {7, "GetParameters"},
      {8, "InitSim"},
      {9, "Pause"},
      {10, "RestoreParameters"},
      {11, "SaveParameters"},
      {12, "SetGlobalPars"},
      {13, "SetInit"},
      {14, "Simulation"},
      {15, "Starten"},
      {16, "Stoppen"}},
     {"KX9_DEFS.DLL"}},
    {"BlockDialogs", "KX9_DEFS.DLL", {{1, "ShowInput"}, {2, "ShowOutput"}, {3, "ShowInfo"}}, {}},
};

class Shipped : public testing::TestWithParam<ShippedDll> {
 protected:
  // Must stay above `image`, which is built from it: members are initialised in the order of their
  // declaration.
  const std::string path = sim::ShippedPath(GetParam().file);
  const Image image{path};
};

TEST_P(Shipped, IsA32BitDllWithVersionInformation) {
  EXPECT_EQ(image.Headers().FileHeader.Machine, IMAGE_FILE_MACHINE_I386);
  EXPECT_EQ(image.Headers().OptionalHeader.Magic, IMAGE_NT_OPTIONAL_HDR32_MAGIC);
  EXPECT_NE(image.Headers().FileHeader.Characteristics & IMAGE_FILE_DLL, 0);

  // Without version information the size is 0 and the next call fails, which ends the test before
  // `root` is used. `root` will point into this block, so the block has to outlive it.
  std::vector<char> block(GetFileVersionInfoSizeA(path.c_str(), nullptr));
  ASSERT_TRUE(GetFileVersionInfoA(path.c_str(), 0, block.size(), block.data()));
  void* root = nullptr;
  UINT size = 0;
  ASSERT_TRUE(VerQueryValueA(block.data(), "\\", &root, &size));
  EXPECT_NE(static_cast<VS_FIXEDFILEINFO*>(root)->dwFileVersionMS, 0u);
}

TEST_P(Shipped, ExportsPlainNamesAtTheirOrdinals) {
  EXPECT_EQ(image.NamedExports(), GetParam().exports);
}

TEST_P(Shipped, NeedsNoRuntimeDll) {
  std::vector<std::string> allowed = {"kernel32.dll", "user32.dll",   "gdi32.dll",
                                      "advapi32.dll", "comctl32.dll", "comdlg32.dll",
                                      "shell32.dll",  "version.dll",  "msvcrt.dll"};
  allowed.insert(allowed.end(), GetParam().neighbours.begin(), GetParam().neighbours.end());
  // Import tables spell a DLL's name in any mixture of cases, and Windows does not mind, hence the
  // comparison without case.
  for (const std::string& name : image.ImportedDlls()) {
    EXPECT_THAT(allowed, testing::Contains(testing::StrCaseEq(name)));
  }
}

INSTANTIATE_TEST_SUITE_P(, Shipped, testing::ValuesIn(kShippedDlls),
                         [](const auto& info) { return info.param.name; });

TEST(ShippedDriver, TracesItsAttachAndDetachAndIgnoresCommandsWithoutWork) {
  // Declared before the DLL and so destroyed after it: the DLL's last trace, written while it
  // unloads, still finds the simulated Windows.
  sim::System system;
  {
    const sim::LoadedDll dll(sim::ShippedPath(kDriverFile));
    EXPECT_THAT(system.traces.Lines(), ElementsAre("[KX9SERIES] DLL Attached"));
    system.traces.Clear();
    const auto deviceExample = dll.Export<void WINAPI(uint32_t, void*)>(1);
    // None of these commands may leave a trace. A line from one of them would stand before
    // "Detached" in the list below, which was emptied just before.
    for (const uint32_t command : {4u, 14u, 15u, UINT32_MAX}) deviceExample(command, nullptr);
  }
  EXPECT_THAT(system.traces.Lines(), ElementsAre("[KX9SERIES] DLL Detached"));
  // The trace alone could come from a DLL that stays mapped. This shows that its last reference is
  // gone.
  EXPECT_EQ(GetModuleHandleA("KX9SERIES.DLL"), nullptr);
}

TEST(ShippedDriver, GivesBackOpenCardsAtItsDetachWithoutWaitingForThem) {
  constexpr uint32_t kOpenConfiguration = 6;
  sim::Machine machine;
  sim::Card& card = machine.Plug(sim::kFenn);
  {
    const sim::LoadedDll dll(sim::ShippedPath(kDriverFile));
    dll.Export<void WINAPI(uint32_t, void*)>(3)(kOpenConfiguration, nullptr);
    ASSERT_EQ(machine.driver.OpenHandles(), 1u);
    // The card now looks as if it were in the middle of a transfer. A detach that waited for the
    // flag to clear would show up among the sleeps.
    card.SetFlag(sim::HostFlag::kLocked);
    // Opening the card may have slept and sent requests of its own. Only what the detach does is
    // to be judged.
    machine.clock.ClearSleeps();
    machine.driver.ClearLog();
  }
  EXPECT_THAT(machine.clock.Sleeps(), testing::IsEmpty());
  EXPECT_THAT(machine.driver.Log(), ElementsAre(sim::LoggedRequest{0, sim::Request::kUnmap, 8}));
  EXPECT_EQ(machine.driver.OpenHandles(), 0u);
}

}  // namespace
}  // namespace kx9
