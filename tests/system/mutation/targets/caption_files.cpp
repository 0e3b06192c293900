// The files from which the hardware dialog takes its texts.

#include "kx9series/config/dialog/captions/caption_file.h"
#include "tests/system/mutation/target.h"
#include "tests/system/mutation/targets/driver_rig.h"

namespace kx9::sim {
namespace {

constexpr const char* kFiles[] = {driver::kPciCaptionFile, driver::kUsbCaptionFile};
constexpr int kLanguages = 2;
constexpr int kSections = 280;
constexpr int kLookUps = 10;

// The dialog tells its pages by their captions.
constexpr std::string_view kWords[] = {"Inputs", "Eingabe", "Trigger", "Gain", "&", "40", "41"};

class CaptionFiles : public Target {
 public:
  CaptionFiles() {
    InstallCaptionFiles(folder_);
    for (size_t file = 0; file < std::size(kFiles); ++file) {
      sound_[file] = folder_.Read(kFiles[file]);
    }
  }

  bool Feed(Mutator& mutator, Depth depth) override {
    const size_t file = mutator.OneIn(4);
    const std::string path = folder_.Write(kFiles[file], mutator.DamageText(sound_[file], kWords));
    const bool accepted = depth == Depth::kUsed ? Show(mutator) : LookUp(mutator, path);
    folder_.Write(kFiles[file], sound_[file]);
    return accepted;
  }

 private:
  // No file is refused: what it lacks has a fall-back.
  static bool LookUp(Mutator& mutator, const std::string& path) {
    const driver::CaptionFile captions(path);
    for (int lookUp = 0; lookUp < kLookUps; ++lookUp) {
      captions.LanguageTextGet(mutator.Below(kSections), lookUp % (kLanguages + 1), "");
    }
    return true;
  }

  // Captions stay once they are replaced, so the driver is loaded anew.
  bool Show(Mutator& mutator) {
    rig_.Load();
    const std::string board = rig_.Board(0);
    rig_.diadem.Configure(Subject::Board(board), {mutator.OneIn(2) ? "Sprache=0" : "Sprache=1"});
    rig_.VisitDialog(mutator.OneIn(2) ? Subject::Inputs(board, kAnalogIn)
                                      : Subject::Outputs(board, kGenerator));
    rig_.diadem.Unload();
    return rig_.Judge();
  }

  DriverRig rig_{{&kFenn, 1}};
  const HostFolder& folder_ = rig_.machine.hostFolder;
  std::string sound_[std::size(kFiles)];
};

}  // namespace

std::unique_ptr<Target> CaptionFileTarget() { return std::make_unique<CaptionFiles>(); }

}  // namespace kx9::sim
