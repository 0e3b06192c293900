// The simulation host with the block package and the dialogs that ship, ready for one short run
// after the other.
#pragma once

#include <string>

#include "sim/block_host/block_host.h"
#include "sim/fltcalc/fltcalc.h"
#include "sim/kx9dll/kx9dll.h"
#include "sim/machine.h"
#include "tests/system/mutation/mutator.h"

namespace kx9::sim {

class PackageRig {
 public:
  static constexpr size_t kCards = 2;

  // An image is a size tag and a version, the record, and values of the last run.
  static constexpr size_t kRecordOffset = 8;

  PackageRig();

  template <typename Record>
  std::string Image(BlockType type, const Record& record) const {
    std::string image = type == kInputBlock ? emptyInput_ : emptyOutput_;
    return image.replace(kRecordOffset, sizeof record, BytesOf(record));
  }

  // True when the block was prepared and stepped without a message.
  bool Run(HostBlock& block);

  Machine machine;
  Fltcalc fltcalc{machine.hostFolder};
  Kx9Dll library{machine.hostFolder};
  BlockHost host{machine.hostFolder};

 private:
  std::string EmptyImage(BlockType type);
  void SupplyValues();
  bool Step(HostBlock& block) const;

  const std::string emptyInput_ = EmptyImage(kInputBlock);
  const std::string emptyOutput_ = EmptyImage(kOutputBlock);
};

}  // namespace kx9::sim
