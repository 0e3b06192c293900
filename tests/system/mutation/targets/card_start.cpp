// What the driver reads while it starts a card: the kernel program and the flash.

#include <algorithm>

#include "common/flash/flash_image.h"
#include "kx9series/card/startup/program_file.h"
#include "tests/system/mutation/target.h"
#include "tests/system/mutation/targets/driver_rig.h"

namespace kx9::sim {
namespace {

// The driver is loaded once and both cards stay in the rig for all cases, so a case must leave its
// card in working order.
class KernelPrograms : public Target {
 public:
  KernelPrograms() {
    rig_.Load();
    rig_.cardsAreMisdescribed = true;
  }

  bool Feed(Mutator& mutator, Depth depth) override {
    constexpr std::string_view kWords[] = {"P0", "E400", "XFFFFFFFF", "YFF000000", "L10", "P"};
    // The same index picks the model and the card in the machine, since the rig is built from
    // kModels in that order.
    const int card = mutator.Below(std::size(kModels));
    const KernelProgram kernel = kModels[card].IsTervano() ? TervanoKernel() : StandardKernel();
    const std::string text = mutator.DamageText(kernel.FileText(), kWords);
    // The parser alone sees the text; no file is written and no card is touched.
    if (depth == Depth::kRead) return driver::ParseProgramFile(text).has_value();

    // After a success the damaged file stays in the folder. That does no harm, as StartAndMeasure
    // writes the file anew each time.
    const bool accepted = StartAndMeasure(card, kernel, text);
    // A card left without its kernel would be started again in the next case.
    if (!accepted) StartAndMeasure(card, kernel, kernel.FileText());
    return accepted;
  }

 private:
  static constexpr CardModel kModels[] = {kFenn, kTervano};

  // The file has to be in place and the card power-cycled before the measurement, so that the
  // driver starts the card with this text and not with a kernel loaded earlier.
  bool StartAndMeasure(int card, const KernelProgram& kernel, std::string_view text) {
    rig_.machine.hostFolder.Write(kernel.fileName, text);
    rig_.machine.CardAt(card).PowerCycle();
    return rig_.Measure({.card = card, .inputs = {{kAnalogIn, 0}}});
  }

  DriverRig rig_{kModels};
};

// The driver reads a card's flash once, so every case that goes so far has a machine of its own.
class FlashImages : public Target {
 public:
  bool Feed(Mutator& mutator, Depth depth) override {
    const CardModel& model = mutator.Pick(kAnalogModels);
    const FlashInfoImage image = DamagedImage(mutator, model);
    // Only the model name decides here: damage to other fields still counts as accepted.
    if (depth == Depth::kRead) return DecodeFlashInfo(image).modelName.View() == model.name;

    DriverRig rig({&model, 1}, mutator.OneIn(4) ? Stage::kBootstrap : Stage::kKernel);
    rig.cardsAreMisdescribed = true;
    // Must come before Load, as a flash that has already been read would not be read again.
    rig.machine.CardAt(0).flash.bytes = image;
    rig.Load();
    if (mutator.OneIn(3)) rig.VisitDialog(Subject::Inputs(rig.Board(0), kAnalogIn));
    return rig.Measure({
        .mode = mutator.OneIn(4) ? Mode::kSingleValues : mutator.Pick(kStreamingModes),
        .inputs = {{kAnalogIn, 0}, {kAnalogIn, 15}, {"Digital_In_Bit", 21}, {"Counter_In", 1}},
        .outputs = {{"Analog_Out", 3}, {"Digital_Out_Byte", 0}},
    });
  }

 private:
  // Regions are given as offset and length, so the first covers bytes 48 to 59. The channel groups
  // are listed twice and are thus drawn two times in seven.
  static FlashInfoImage DamagedImage(Mutator& mutator, const CardModel& model) {
    constexpr Region kProcessor{48, 12};
    constexpr Region kChannelGroups{108, 24};
    constexpr Region kModelName{132, 32};
    constexpr Region kProductionNumber{260, 20};
    constexpr Region kPurchaseDate{320, 12};
    constexpr Region kExtensions{340, 8};
    constexpr Region kRegions[] = {kProcessor,        kChannelGroups, kChannelGroups, kModelName,
                                   kProductionNumber, kPurchaseDate,  kExtensions};

    std::string bytes = mutator.DamageFields(BytesOf(FlashImage(model).bytes), kRegions);
    if (mutator.OneIn(5)) bytes = mutator.DamageFile(std::move(bytes));

    constexpr char kErased = '\xFF';
    // Damage to the file may have changed the length, but the array is fixed and the copy below
    // takes all bytes. An excess is cut off, and a gap is filled as erased flash reads: 16 lost
    // bytes become 16 bytes of FF at the end.
    bytes.resize(kFlashInfoLength, kErased);
    FlashInfoImage image;
    std::ranges::copy(bytes, image.begin());
    return image;
  }
};

}  // namespace

std::unique_ptr<Target> KernelProgramTarget() { return std::make_unique<KernelPrograms>(); }
std::unique_ptr<Target> FlashImageTarget() { return std::make_unique<FlashImages>(); }

}  // namespace kx9::sim
