// What the simulation host calls. Each export removes its arguments from the stack, so it must
// declare all of them, the ones that it ignores included.
#include <windows.h>

#include "blockpackage/block_registry.h"
#include "blockpackage/block_types.h"
#include "blockpackage/host/host.h"
#include "blockpackage/run.h"
#include "common/block_records/dialog_exports.h"
#include "common/guard.h"

namespace kx9::blocks {
namespace {

using Ignored = int32_t;

// To the host a block is its address, which we trust only when the registry knows it.
using BlockHandle = const void*;

enum class InitPhase : int32_t { kHostWindow = 1, kMenu = 2 };

void ShowCardInformation() { ShowInfo(0); }

}  // namespace

extern "C" {

int32_t __stdcall SetInit(InitPhase phase, HWND window, int32_t value, int32_t position) {
  Guarded([&] {
    if (phase == InitPhase::kHostWindow) ConnectToHost(window, value);
    if (phase == InitPhase::kMenu) AddPackageMenu(window, value, LOWORD(position));
  });
  return 0;
}

intptr_t __stdcall GetInfo(Ignored, BlockTypeId type, InfoCode code, BlockHandle handle, Ignored,
                           Ignored) {
  return Guarded(kNoInfo, [&] { return DescribeBlockType(type, code, FindBlock(handle)); });
}

int32_t __stdcall AboutDlgProc(Ignored, Ignored, Ignored, Ignored) {
  Guarded(ShowCardInformation);
  return 1;
}

int32_t __stdcall Command(Ignored, int32_t menuItem, Ignored) {
  if (IsPackageMenuItem(menuItem)) Guarded(ShowCardInformation);
  return 0;
}

int32_t __stdcall Control(Ignored, Ignored, Ignored, Ignored, Ignored, Ignored) { return -1; }

// The package has no parameters besides those of its blocks.
int32_t __stdcall GetGlobalPars(Ignored, Ignored) { return 0; }
int32_t __stdcall SetGlobalPars(Ignored, Ignored, Ignored) { return 1; }

BlockHandle __stdcall GetParameters(Ignored, BlockTypeId type, BlockHandle handle, Ignored,
                                    Ignored) {
  CBlock* block = FindBlock(handle);
  Guarded([&] {
    if (handle == nullptr) {
      block = RegisterBlock(CreateBlock(type));
      if (block != nullptr) block->SetDefaults();
    }
    if (block != nullptr) block->Configure();
  });
  return block;
}

BlockHandle __stdcall RestoreParameters(Ignored, BlockTypeId type, Ignored, HFILE file, Ignored,
                                        Ignored) {
  CBlock* block = nullptr;
  Guarded([&] {
    block = RegisterBlock(CreateBlock(type));
    if (block != nullptr) block->LoadFrom(file);
  });
  return block;
}

int32_t __stdcall SaveParameters(Ignored, Ignored, BlockHandle handle, HFILE file, Ignored,
                                 Ignored) {
  return Guarded(false, [&] {
    if (handle == nullptr) return true;
    const CBlock* block = FindBlock(handle);
    return block != nullptr && block->SaveTo(file);
  });
}

int32_t __stdcall DestroyBlock(Ignored, Ignored, BlockHandle handle, Ignored, Ignored) {
  Guarded([&] { DeleteBlock(handle); });
  return 1;
}

int32_t __stdcall InitSim(Ignored, Ignored, BlockHandle handle, Ignored, Ignored) {
  return Guarded(false, [&] {
    if (handle == nullptr) {
      BeginRun();
      return true;
    }
    CBlock* block = FindBlock(handle);
    return block != nullptr && PrepareBlock(*block);
  });
}

int32_t __stdcall Starten(int32_t forBlock, Ignored, BlockHandle handle, Ignored, Ignored) {
  Guarded([&] {
    if (forBlock == 0) return StartCards();
    if (CBlock* block = FindBlock(handle)) block->Start();
  });
  return 1;
}

StepResult __stdcall Simulation(HWND blockWindow, Ignored, BlockHandle handle, HGLOBAL connectors,
                                Ignored, Ignored) {
  return Guarded(StepResult::kFailed,
                 [&] { return SimulateStep(blockWindow, FindBlock(handle), connectors); });
}

int32_t __stdcall Pause(int32_t forBlock, Ignored, BlockHandle handle, Ignored, Ignored, Ignored) {
  Guarded([&] {
    CBlock* block = FindBlock(handle);
    if (forBlock != 0 && block != nullptr) block->PauseBlock();
  });
  return 1;
}

int32_t __stdcall Stoppen(int32_t forBlock, Ignored, BlockHandle handle, Ignored, Ignored) {
  Guarded([&] {
    CBlock* block = FindBlock(handle);
    if (forBlock != 0 && block != nullptr) block->Stop();
  });
  return 1;
}

}  // extern "C"
}  // namespace kx9::blocks
