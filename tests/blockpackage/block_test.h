// The fixture of the block package's tests.
#pragma once

#include <gmock/gmock.h>

#include <cstring>
#include <string>
#include <vector>

#include "sim/block_host/block_rig.h"

namespace kx9::sim {

using Calls = std::vector<std::string>;
using Values = std::vector<float>;

// Every test also shows that the package does nothing that KX9DLL would refuse.
class BlockTest : public testing::Test, public BlockRig {
 protected:
  ~BlockTest() override { EXPECT_EQ(library.breaches, Calls{}); }

  LibraryCard& card = library.cards[0];

  void MakeTervano() {
    card.info.modelName.Assign("TERVANO/PCI");
    card.info.ttlLines.count = 32;
  }

  // Prepares and starts a run, and forgets the calls of all that.
  void StartRun() {
    EXPECT_TRUE(host.Prepare());
    host.Start();
    library.TakeCalls();
  }

  // Takes a block through a run without steps, and answers the calls of its preparation.
  template <typename Record>
  Calls SetupCalls(const Record& record, const std::vector<std::string_view>& prefixes) {
    HostBlock& block = Place(record);
    library.TakeCalls();
    EXPECT_TRUE(host.Prepare());
    const Calls calls = library.TakeCalls(prefixes);
    host.Start();
    host.Stop();
    EXPECT_EQ(library.cards.at(record.card).openHandles, 0);
    host.Destroy(block);
    return calls;
  }

  // The data block that one step puts out; an empty one when there is none.
  DataBlock StepAndTake(HostBlock& block) {
    EXPECT_EQ(host.Step(block), 1);
    return block.Take().value_or(DataBlock{});
  }

  // The boxes since the last time, each as "title: text".
  std::vector<std::string> TakeBoxes() {
    std::vector<std::string> boxes;
    for (const ShownBox& box : system.messageBoxes.Shown()) {
      boxes.push_back(box.title + ": " + box.text);
    }
    system.messageBoxes.Clear();
    return boxes;
  }
};

template <typename Value>
Value ReadAt(const std::string& image, size_t offset) {
  Value value;
  std::memcpy(&value, &image.at(offset), sizeof value);
  return value;
}

template <typename Value>
void WriteAt(std::string& image, size_t offset, Value value) {
  std::memcpy(&image.at(offset), &value, sizeof value);
}

}  // namespace kx9::sim
