// The driver's characteristic curves: the file of one that the card applies, and the number table
// with which the driver linearises values itself.

#include "common/text.h"
#include "kx9series/signals/number_table.h"
#include "tests/system/mutation/target.h"
#include "tests/system/mutation/targets/driver_rig.h"

namespace kx9::sim {
namespace {

constexpr char kCurveFile[] = "curve.txt";
constexpr int kCurvePoints = 8;
constexpr char kCurve[] = "-10\r\n-7.5\r\n-5,0\r\n -2.5\r\n0\r\n25E-1\r\n5\r\n7.5\r\n10\r\n";

// Only the set-up of an input group reads the file, so no case is spared the card.
class DriverCurves : public Target {
 public:
  DriverCurves() {
    rig_.Load();
    rig_.diadem.Configure(Subject::Inputs(rig_.Board(0), kAnalogIn),
                          {"Knlakt=1|", Concat("Knlpkt=", kCurvePoints, "|"),
                           Concat("Knldt=", rig_.machine.hostFolder.Path(kCurveFile), "|")});
  }

  bool Feed(Mutator& mutator, Depth) override {
    rig_.machine.hostFolder.Write(kCurveFile, mutator.DamageText(kCurve));
    return rig_.Measure({.mode = mutator.Pick(kStreamingModes), .inputs = {{kAnalogIn, 0}}});
  }

 private:
  DriverRig rig_{{&kFenn, 1}};
};

class NumberTables : public Target {
 public:
  NumberTables() {
    rig_.Load();
    rig_.diadem.Configure(Subject::Inputs(rig_.Board(0), kAnalogIn),
                          {"Maskierung=1", "datname=" + rig_.machine.hostFolder.Path(kCurveFile)});
  }

  bool Feed(Mutator& mutator, Depth depth) override {
    const size_t rows = mutator.OneIn(20) ? driver::kNumberTableStride : kCurvePoints;
    const std::string_view words[] = {"1\t2", tooManyColumns_};
    const std::string path =
        rig_.machine.hostFolder.Write(kCurveFile, mutator.DamageText(Table(rows), words));
    if (depth == Depth::kRead) return driver::ReadNumberTable(path, table_);
    return rig_.Measure({.mode = mutator.OneIn(2) ? Mode::kSingleValues : Mode::kBlocks,
                         .inputs = {{kAnalogIn, 0}, {kAnalogIn, 1}}});
  }

 private:
  static constexpr size_t kColumns = 2;

  static std::string Columns(int count) {
    std::string text = "0";
    for (int column = 1; column < count; ++column) text += "\t0";
    return text;
  }

  static std::string Table(size_t rows) {
    std::string text;
    for (size_t row = 0; row < rows; ++row) text += Concat(row, "\t-", row, ".5\t\r\n");
    return text;
  }

  DriverRig rig_{{&kFenn, 1}};
  const std::string tooManyColumns_ = Columns(300);
  std::vector<float> table_ = std::vector<float>(kColumns * driver::kNumberTableStride);
};

}  // namespace

std::unique_ptr<Target> DriverCurveTarget() { return std::make_unique<DriverCurves>(); }
std::unique_ptr<Target> NumberTableTarget() { return std::make_unique<NumberTables>(); }

}  // namespace kx9::sim
