// The images of blocks in the simulation host's files.

#include <gmock/gmock.h>

#include <cstddef>

#include "sim/block_host/block_rig.h"
#include "sim/user/user.h"
#include "tests/system/mutation/target.h"
#include "tests/system/mutation/targets/package_rig.h"

namespace kx9::sim {
namespace {

using Input = InputSignalDefinition;
using Output = OutputSignalDefinition;

constexpr size_t kRecordOffset = PackageRig::kRecordOffset;

// The samples use two channels.
template <typename Entry>
constexpr Region EntriesAt(size_t offset) {
  return {kRecordOffset + offset, 2 * sizeof(Entry)};
}

// The end is exclusive, so the offset of the next member can serve as the end.
constexpr Region Between(size_t offset, size_t end) {
  return {kRecordOffset + offset, end - offset};
}

// Regions are drawn with equal chance whatever their size, so a short one is hit as often as a
// long one. One of them covers 20 bytes behind the record, which the image must therefore contain.
// An end at index 2 takes in the entries of both channels.
constexpr Region kInputRegions[] = {
    Between(offsetof(Input, confirmed), offsetof(Input, selected)),
    Between(offsetof(Input, selected), offsetof(Input, channels)),
    Between(offsetof(Input, counterPreset), offsetof(Input, interpolation[2])),
    Between(offsetof(Input, fftPointsIndex), offsetof(Input, fftStep[2])),
    Between(offsetof(Input, curves[0].points), offsetof(Input, curves[1].fileName) + 4),
    Between(sizeof(Input), sizeof(Input) + 20),
    EntriesAt<SignalChannelEntry>(offsetof(Input, channels)),
    EntriesAt<SignalFilterEntry>(offsetof(Input, filters)),
    EntriesAt<SignalFftEntry>(offsetof(Input, ffts)),
    EntriesAt<SignalPwmEntry>(offsetof(Input, pwms)),
    EntriesAt<TPidEntry>(offsetof(Input, pids)),
    EntriesAt<double>(offsetof(Input, windowBeta)),
};

// Here 28 bytes behind the record are damaged too.
constexpr Region kOutputRegions[] = {
    Between(offsetof(Output, confirmed), offsetof(Output, selected)),
    Between(offsetof(Output, selected), offsetof(Output, generators)),
    Between(offsetof(Output, daWidth), offsetof(Output, reserved)),
    Between(sizeof(Output), sizeof(Output) + 28),
    EntriesAt<SignalGeneratorEntry>(offsetof(Output, generators)),
};

// Counts on the named kind having the highest value. One added behind it would not be drawn until
// this line names it.
constexpr size_t kInputKinds = static_cast<size_t>(InputSignalKind::kIncrementalEncoder) + 1;
constexpr size_t kOutputKinds = static_cast<size_t>(OutputSignalKind::kGenerator) + 1;

// The dialog takes as long as many runs.
constexpr size_t kCasesForOneVisit = 100;

// The click may or may not close the dialog, so the system menu is used just when it is still
// open.
void LookAndLeave(Window& dialog) {
  dialog.Click("Button2");
  if (dialog.IsOpen()) dialog.CloseBySystemMenu();
}

// One rig serves all cases, so each case has to destroy its block and leave no buffers and no
// records of errors to the next.
class BlockImages : public Target {
 public:
  bool Feed(Mutator& mutator, Depth depth) override {
    const BlockType type = mutator.OneIn(3) ? kOutputBlock : kInputBlock;
    HostBlock& block = rig_.host.Restore(type, DamagedImage(mutator, type));
    // This is drawn after the image is made, so a seed gives the same image at either depth. The
    // dialog comes before the run, which thus gets the block as the dialog leaves it.
    if (depth == Depth::kUsed && mutator.OneIn(kCasesForOneVisit)) {
      Operate([&] { rig_.host.Configure(block); }, LookAndLeave);
    }
    // Without a run, CloseCase judges what restoring the block has recorded, and clears it.
    const bool accepted = depth == Depth::kUsed ? rig_.Run(block) : CloseCase(rig_.machine);
    rig_.host.Destroy(block);
    // Checked after the block is destroyed, so that buffers it holds during its life do not count.
    EXPECT_THAT(rig_.library.buffers, testing::IsEmpty());
    return accepted;
  }

 private:
  std::string DamagedImage(Mutator& mutator, BlockType type) const {
    const std::string image =
        type == kInputBlock
            ? mutator.DamageFields(rig_.Image(type, InputSample(mutator)), kInputRegions)
            : mutator.DamageFields(rig_.Image(type, OutputSample(mutator)), kOutputRegions);
    // Field damage keeps the length of the image; this rarer damage may also shorten or lengthen
    // it.
    return mutator.OneIn(20) ? mutator.DamageFile(image) : image;
  }

  // SoundSamplesAreAccepted feeds these records undamaged, so every mix of options that can be
  // drawn here must be one that the product accepts. Options are switched by chance so that they
  // also meet in different combinations.
  Input InputSample(Mutator& mutator) const {
    Input record = BipolarInputs({0, 1});
    record.card = mutator.Below(PackageRig::kCards);
    // The other half keeps the kind that BipolarInputs sets.
    if (mutator.OneIn(2)) record.kind = static_cast<InputSignalKind>(mutator.Below(kInputKinds));

    // The triggers below are filled in either way; this decides whether they are switched on as a
    // whole.
    record.triggerOn = mutator.OneIn(2);
    record.pretriggerOn = record.posttriggerOn = record.retriggerable = 1;
    record.channels[0].startTrigger = {.on = 1, .actsOnMeasurement = 1, .setsOutput = 1};
    record.channels[1].stopTrigger = {.on = 1, .setsOutput = 1, .line = 9, .setsLineAtStart = 1};

    record.filtersActive = mutator.OneIn(4);
    record.filterOn[0] = 1;
    record.filters[0] = {.filterClass = mutator.OneIn(2),
                         .corner1 = 100,
                         .corner2 = 300,
                         .attenuation1 = 20,
                         .attenuation2 = 3};
    record.fftActive = mutator.OneIn(4);
    record.fftOn[0] = 1;
    record.fftPointsIndex = 0;
    record.pids[0].active = mutator.OneIn(4);
    record.pids[0].integral = 0.5;
    record.pwms[0].active = 1;
    record.curves[0] = {.points = 2, .on = mutator.OneIn(2)};
    record.curves[0].fileName.Assign(curvePath_);
    return record;
  }

  // Any kind may come up with the same two channels, and undamaged it has to be accepted like the
  // input samples.
  static Output OutputSample(Mutator& mutator) {
    Output record =
        OutputSignal(static_cast<OutputSignalKind>(mutator.Below(kOutputKinds)), {0, 1});
    record.card = mutator.Below(PackageRig::kCards);
    return record;
  }

  PackageRig rig_;
  // Must stay below rig_: members are initialized in the order of their declaration, and this one
  // writes into the rig's folder. The file is written once and is itself never damaged.
  const std::string curvePath_ = rig_.machine.hostFolder.Write("curve.txt", "-10 0 10");
};

}  // namespace

std::unique_ptr<Target> BlockImageTarget() { return std::make_unique<BlockImages>(); }

}  // namespace kx9::sim
