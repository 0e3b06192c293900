/*
 * Plays the simulation program around the block package: it owns a main window and a list of
 * blocks, and drives both through the package's exports. `Place` and `Restore` turn a handle from
 * the package into a `HostBlock`; `Prepare`, `Start`, `Step` and `Stop` then run the blocks.
 * Messages that the package sends to the window meanwhile are answered by `OnMessage` from the
 * public fields of the one instance.
 */
#include "sim/block_host/block_host.h"

#include <stdexcept>

#include "common/guard.h"
#include "common/win32/file.h"

namespace kx9::sim {
namespace {

constexpr char kWindowClass[] = "SimulationHost";
constexpr char kParameterFile[] = "diagram.bin";

constexpr UINT kAskRate = 1126;
constexpr UINT kAskValuesPerStep = 1127;
constexpr UINT kAskDataBlock = 1134;

constexpr int kConnectorsInfo = 4;

}  // namespace

// The order of the members matters: `window_` is declared before `package_`, so the window exists
// before the package is loaded and is closed after it.
BlockHost::BlockHost(const HostFolder& folder) : folder_(folder), window_(CreateMainWindow()) {
  Call(kSetInit, {1, AsArgument(Window()), kVersion});
  Call(kSetInit, {2, AsArgument(Window()), kPackageMenuItem, kHelpMenuItem});
}

// Blocks go through the package's own export, last made first. This must happen in the body, while
// `package_` and `window_` still exist.
BlockHost::~BlockHost() {
  while (!blocks_.empty()) Destroy(blocks_.back());
}

HWND BlockHost::CreateMainWindow() {
  const WNDCLASSA windowClass{.lpfnWndProc = OnMessage, .lpszClassName = kWindowClass};
  RegisterClassA(&windowClass);
  const HMENU bar = CreateMenu();
  AppendMenuA(bar, MF_STRING, kHelpMenuItem - 1, "Datei");
  AppendMenuA(bar, MF_STRING, kHelpMenuItem, "Hilfe");
  return CreateWindowA(kWindowClass, "Simulation", WS_OVERLAPPEDWINDOW, 0, 0, 640, 480, nullptr,
                       bar, nullptr, nullptr);
}

void BlockHost::WindowCloser::operator()(HWND window) const {
  // The window goes first, because Windows does not unregister a class that still has one.
  DestroyWindow(window);
  UnregisterClassA(kWindowClass, nullptr);
}

LRESULT CALLBACK BlockHost::OnMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  return Guarded(LRESULT{0}, [&]() -> LRESULT {
    // Notes every number from 1126 to 1134, also those without a case below: 1130 is recorded and
    // then left to `DefWindowProcA`.
    if (message >= kAskRate && message <= kAskDataBlock) Instance().questions.push_back(message);
    switch (message) {
      // The answer is the address of the field, not the rate itself, so the receiver reads the
      // double from the host's memory.
      case kAskRate: return AsArgument(&Instance().rate);
      case kAskValuesPerStep: return Instance().valuesPerStep;
      case kAskDataBlock: return AsArgument(Instance().supplyDataBlock(lParam));
      default: return DefWindowProcA(window, message, wParam, lParam);
    }
  });
}

std::string BlockHost::InfoText(BlockType type, int code, intptr_t block) const {
  // Copies the text, so the result does not depend on how long the package keeps its own.
  return reinterpret_cast<const char*>(Call(kGetInfo, {0, type, code, block}));
}

HostBlock& BlockHost::Place(BlockType type) { return Add(type, Call(kGetParameters, {0, type})); }

void BlockHost::Configure(HostBlock& block) {
  // With a handle the export edits that block and must return the same handle; `Place` passes none
  // and gets a new one.
  if (Call(kGetParameters, {0, block.Type(), block.Handle()}) != block.Handle()) {
    throw std::runtime_error("the dialog has replaced the block");
  }
  ShowConnectors(block);
}

std::string BlockHost::Save(const HostBlock& block) const {
  UniqueHandle file = CreateFileForWriting(folder_.Path(kParameterFile));
  if (Call(kSaveParameters, {0, block.Type(), block.Handle(), AsArgument(file.get())}) != 1) {
    throw std::runtime_error("the block was not saved");
  }
  // Closes the file before it is read back by its path.
  file.reset();
  return folder_.Read(kParameterFile);
}

HostBlock& BlockHost::Restore(BlockType type, std::string_view image) {
  const UniqueHandle file = OpenFileForReading(folder_.Write(kParameterFile, image));
  return Add(type, Call(kRestoreParameters, {0, type, 0, AsArgument(file.get())}));
}

HostBlock& BlockHost::Add(BlockType type, intptr_t handle) {
  if (handle == 0) throw std::runtime_error("the package has made no block");
  // A list keeps its elements in place, so references given to callers stay valid while other
  // blocks come and go.
  HostBlock& block = blocks_.emplace_back(type, handle, Window());
  ShowConnectors(block);
  return block;
}

void BlockHost::ShowConnectors(HostBlock& block) const {
  block.ShowConnectors(InfoText(block.Type(), kConnectorsInfo, block.Handle()));
}

void BlockHost::Destroy(HostBlock& block) {
  // The package is told first, since the call needs the type and handle that the removal ends. The
  // caller's reference is dead afterwards.
  Call(kDestroyBlock, {0, block.Type(), block.Handle()});
  blocks_.remove_if([&](const HostBlock& other) { return &other == &block; });
}

bool BlockHost::Prepare() {
  // One call without a block comes first, then one for each. A refusal does not end the loop, so
  // every block is still asked.
  bool accepted = Call(kInitSim) == 1;
  for (const HostBlock& block : blocks_) {
    if (Call(kInitSim, {0, block.Type(), block.Handle()}) != 1) accepted = false;
  }
  return accepted;
}

void BlockHost::Start() {
  Call(kStarten);
  for (const HostBlock& block : blocks_) Call(kStarten, {1, block.Type(), block.Handle()});
}

int32_t BlockHost::Step(const HostBlock& block) const {
  // The connectors' memory carries the data: `HostBlock::Give` fills its first input, and
  // `HostBlock::Take` empties an output.
  return Call(kSimulation, {AsArgument(block.Window()), block.Type(), block.Handle(),
                            AsArgument(block.ConnectorsHandle())});
}

void BlockHost::Stop() {
  Call(kStoppen);
  for (const HostBlock& block : blocks_) Call(kStoppen, {1, block.Type(), block.Handle()});
}

}  // namespace kx9::sim
