/*
 * Keeps one block's window, with a child window for each connector, and the global memory through
 * which data handles pass. A handle that is taken or forwarded leaves null behind, so each data
 * block has one owner; the destructor frees those still waiting.
 */
#include "sim/block_host/host_block.h"

#include <algorithm>
#include <utility>

namespace kx9::sim {
namespace {

constexpr int kFirstInputItem = 1000;
constexpr int kFirstOutputItem = 1100;

HWND CreateChild(HWND parent, intptr_t id) {
  return CreateWindowA("STATIC", "", WS_CHILD, 0, 0, 0, 0, parent, reinterpret_cast<HMENU>(id),
                       nullptr, nullptr);
}

void ShowSide(HWND window, int firstItem, std::string_view names, std::array<int32_t, 32>& links) {
  links.fill(-1);
  // Each comma ends one name, so "E1,E2," makes two connectors. Beyond 32, `at` throws.
  for (int connector = 0; connector < std::ranges::count(names, ','); ++connector) {
    CreateChild(window, firstItem + connector);
    links.at(connector) = connector;
  }
}

}  // namespace

// `GPTR` memory is zeroed, so no data waits at first, and fixed, so its handle is also the pointer
// that `GetConnectors` casts.
HostBlock::HostBlock(BlockType type, intptr_t handle, HWND diagram)
    : type_(type),
      handle_(handle),
      window_(CreateChild(diagram, 0)),
      memory_(GlobalAlloc(GPTR, sizeof(Connectors))) {}

HostBlock::~HostBlock() {
  for (HGLOBAL data : GetConnectors().inputData) GlobalFree(data);
  for (HGLOBAL data : GetConnectors().outputData) GlobalFree(data);
  DestroyWindow(window_);
}

void HostBlock::ShowConnectors(std::string_view text) {
  while (const HWND item = GetWindow(window_, GW_CHILD)) DestroyWindow(item);
  // "E1,;A1," is divided into "E1," for the inputs and "A1," for the outputs.
  const size_t divide = text.find(';');
  ShowSide(window_, kFirstInputItem, text.substr(0, divide), GetConnectors().inputLinks);
  ShowSide(window_, kFirstOutputItem, text.substr(divide + 1), GetConnectors().outputLinks);
}

void HostBlock::Give(const DataBlock& data) {
  GlobalFree(std::exchange(GetConnectors().inputData[0], WriteDataBlock(data)));
}

std::optional<DataBlock> HostBlock::Take(int output) {
  // The handle leaves the connector before it is read, so the output is empty even when
  // `ReadDataBlock` throws.
  const UniqueGlobalBlock data(std::exchange(GetConnectors().outputData.at(output), nullptr));
  if (!data) return std::nullopt;
  return ReadDataBlock(data.get());
}

void HostBlock::ForwardTo(HostBlock& next) {
  HGLOBAL& input = next.GetConnectors().inputData[0];
  // When the input is taken, both data blocks stay where they are.
  if (input == nullptr) input = std::exchange(GetConnectors().outputData[0], nullptr);
}

}  // namespace kx9::sim
