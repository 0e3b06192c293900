// The file of a characteristic curve that an input block hands to its card.

#include "sim/block_host/block_rig.h"
#include "tests/system/mutation/target.h"
#include "tests/system/mutation/targets/package_rig.h"

namespace kx9::sim {
namespace {

constexpr char kCurveFile[] = "curve.txt";
constexpr int kCurvePoints = 8;
constexpr char kCurve[] = "-10\t-7.5\r\n-5 -2.5\r\n0\r\n25E-1\r\n\r\n5\t7.5\r\n10\r\n";

class BlockCurves : public Target {
 public:
  BlockCurves() {
    InputSignalDefinition record = BipolarInputs({0});
    record.filterOn[0] = 1;  // Opens the channel's online list.
    record.curves[0] = {.points = kCurvePoints, .on = 1};
    record.curves[0].fileName.Assign(rig_.machine.hostFolder.Path(kCurveFile));
    block_ = &rig_.host.Restore(kInputBlock, rig_.Image(kInputBlock, record));
  }

  bool Feed(Mutator& mutator, Depth) override {
    rig_.machine.hostFolder.Write(kCurveFile, mutator.DamageText(kCurve));
    return rig_.Run(*block_);
  }

 private:
  PackageRig rig_;
  HostBlock* block_;
};

}  // namespace

std::unique_ptr<Target> BlockCurveTarget() { return std::make_unique<BlockCurves>(); }

}  // namespace kx9::sim
