// A small simulation host: it loads the block package that ships and calls nothing but its exports.
//
//   BlockHost host(system.hostFolder);
//   HostBlock& block = host.Place(kInputBlock);
//   host.Prepare();
//   host.Start();
//   host.Step(block);
//   std::optional<DataBlock> data = block.Take();
//   host.Stop();
#pragma once

#include <windows.h>

#include <cstdint>
#include <functional>
#include <list>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "sim/block_host/host_block.h"
#include "sim/block_host/package.h"
#include "sim/windows/host_folder.h"
#include "sim/windows/sole.h"

namespace kx9::sim {

class BlockHost : public Sole<BlockHost> {
 public:
  static constexpr int32_t kVersion = 300;
  // The menu bar holds the items "Datei" and "Hilfe", and the package's menu goes between them.
  static constexpr int kHelpMenuItem = 900;
  static constexpr int kPackageMenuItem = 4711;

  // What the host answers the package's window messages with.
  double rate = 1000.0;
  int32_t valuesPerStep = 8;
  std::function<HGLOBAL(int32_t valueCount)> supplyDataBlock = NewDataBlock;

  // The numbers of the window messages that the package has sent.
  std::vector<UINT> questions;

  // Parameter files go into the folder.
  explicit BlockHost(const HostFolder& folder);
  ~BlockHost();

  HWND Window() const { return window_.get(); }
  HMODULE PackageModule() const { return package_.Module(); }

  intptr_t Call(PackageExport entry, const Package::Arguments& arguments = {}) const {
    return package_.Call(entry, arguments);
  }
  std::string InfoText(BlockType type, int code, intptr_t block = 0) const;

  // Both run the block's dialog.
  HostBlock& Place(BlockType type);
  void Configure(HostBlock& block);

  // What the block writes into a file, and a new block from a file with that content.
  std::string Save(const HostBlock& block) const;
  HostBlock& Restore(BlockType type, std::string_view image);

  void Destroy(HostBlock& block);

  // A run of all blocks, in the order of their making. `Prepare` is false when one refuses.
  bool Prepare();
  void Start();
  int32_t Step(const HostBlock& block) const;
  void Stop();

 private:
  struct WindowCloser {
    void operator()(HWND window) const;
  };

  static HWND CreateMainWindow();
  static LRESULT CALLBACK OnMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

  HostBlock& Add(BlockType type, intptr_t handle);
  void ShowConnectors(HostBlock& block) const;

  const HostFolder& folder_;
  std::unique_ptr<std::remove_pointer_t<HWND>, WindowCloser> window_;
  Package package_;
  std::list<HostBlock> blocks_;
};

}  // namespace kx9::sim
