// Keeps the lines that are sent to the system debugger.
#pragma once

#include <string>
#include <vector>

#include "sim/windows/allocation_counter.h"
#include "sim/windows/import_patch.h"
#include "sim/windows/sole.h"

namespace kx9::sim {

// Patches OutputDebugStringA for as long as it exists and keeps each line in a list. The hook gets
// no context, so it finds the list through Instance().
class Traces : public Sole<Traces> {
 public:
  Traces() : outputDebugString_("kernel32.dll", "OutputDebugStringA", &OnOutputDebugString) {}

  const std::vector<std::string>& Lines() const { return lines_; }
  void Clear() { lines_.clear(); }

 private:
  static void WINAPI OnOutputDebugString(const char* line) {
    const Uncounted ours;
    Instance().lines_.emplace_back(line);
  }

  // Stands before the patch, so the list is constructed before the hook goes in and outlives the
  // patch member.
  std::vector<std::string> lines_;
  ImportPatch outputDebugString_;
};

}  // namespace kx9::sim
