// DIAdem's data sets, which the function generator plays: a header file and a value file.

#include <algorithm>

#include "common/text.h"
#include "kx9series/signals/dat_values.h"
#include "tests/system/mutation/target.h"
#include "tests/system/mutation/targets/driver_rig.h"

namespace kx9::sim {
namespace {

constexpr int kChannels = 2;
constexpr int kRecords = 12;

template <typename Stored>
std::string Ramp() {
  std::string bytes;
  for (int i = 0; i < kChannels * kRecords; ++i) bytes += BytesOf(static_cast<Stored>(i % 10));
  return bytes;
}

struct ValueFile {
  const char* name;
  const char* dataType;
  std::string (*content)();
};

constexpr ValueFile kValueFiles[] = {
    {"set.I16", "INT16", Ramp<int16_t>},
    {"set.I32", "INT32", Ramp<int32_t>},
    {"set.R32", "REAL32", Ramp<float>},
    {"set.R64", "REAL64", Ramp<double>},
};

constexpr std::string_view kHeaderWords[] = {"#BEGINCHANNELHEADER",
                                             "#ENDCHANNELHEADER",
                                             "IMPLICIT",
                                             "CHANNEL",
                                             "REAL64",
                                             "REAL48",
                                             "WORD16",
                                             "set.dat",
                                             "set.R64",
                                             "..\\",
                                             "\xFF\xFE",
                                             "220",
                                             "221",
                                             "222",
                                             "241"};

std::string Header(const ValueFile& file) {
  std::string text;
  for (int position = 1; position <= kChannels; ++position) {
    text += Concat("#BEGINCHANNELHEADER\r\n200,Kanal\r\n210,EXPLICIT\r\n211,", file.name,
                   "\r\n213,BLOCK\r\n214,", file.dataType, "\r\n215,4095\r\n220,", kRecords,
                   "\r\n221,", position, "\r\n222,", kChannels,
                   "\r\n240,-2.5\r\n241,1.5E-1\r\n#ENDCHANNELHEADER\r\n");
  }
  return "DIAEXTENDED\r\n" + text;
}

std::string AsUtf16(std::string_view text) {
  std::string bytes = "\xFF\xFE";
  for (const char character : text) bytes += {character, '\0'};
  return bytes;
}

class DataSets : public Target {
 public:
  enum class Damaged { kHeader, kValues };

  explicit DataSets(Damaged damaged) : damaged_(damaged) {
    for (const ValueFile& file : kValueFiles) folder_.Write(file.name, file.content());
    rig_.Load();
    rig_.diadem.Configure(
        Subject::Outputs(rig_.Board(0), kGenerator),
        {"Funktion=6|6|", "Dat_Kanal=0|1|", "SnglSht=0|1|", "Multi=1|1|", "NumberOfValues=4|4|",
         "Frequenz=1000", Concat("HDatNam=", headerPath_, "|", headerPath_, "|")});
  }

  bool Feed(Mutator& mutator, Depth depth) override {
    const ValueFile& file = mutator.Pick(kValueFiles);
    if (damaged_ == Damaged::kHeader) {
      folder_.Write(kHeaderFile, DamagedHeader(mutator, file));
    } else {
      folder_.Write(kHeaderFile, Header(file));
      folder_.Write(file.name, DamagedValues(mutator, file));
    }
    if (depth == Depth::kUsed) return rig_.Measure({.outputs = {{kGenerator, 0}, {kGenerator, 1}}});
    const bool read = ReadAllChannels();
    return CloseCase(rig_.machine) && read;
  }

 private:
  static constexpr char kHeaderFile[] = "set.dat";

  static std::string DamagedHeader(Mutator& mutator, const ValueFile& file) {
    const std::string text = mutator.DamageText(Header(file), kHeaderWords);
    return mutator.OneIn(5) ? mutator.DamageFile(AsUtf16(text)) : text;
  }

  static std::string DamagedValues(Mutator& mutator, const ValueFile& file) {
    const std::string sound = file.content();
    const Region whole[] = {{0, sound.size()}};
    const std::string bytes = mutator.DamageFields(sound, whole);
    return mutator.OneIn(3) ? mutator.DamageFile(bytes) : bytes;
  }

  bool ReadAllChannels() const {
    const std::optional<driver::TDATItems> items = driver::DatHeaderRead(headerPath_);
    const auto isRead = [this](const driver::TDATItem& item) {
      return driver::DatChannelRead(folder_.Path(item.fileName), item).has_value();
    };
    return items && std::ranges::count_if(*items, isRead) == kChannels;
  }

  const Damaged damaged_;
  DriverRig rig_{{&kFenn, 1}};
  const HostFolder& folder_ = rig_.machine.hostFolder;
  const std::string headerPath_ = folder_.Path(kHeaderFile);
};

}  // namespace

std::unique_ptr<Target> DatHeaderTarget() {
  return std::make_unique<DataSets>(DataSets::Damaged::kHeader);
}

std::unique_ptr<Target> DatValuesTarget() {
  return std::make_unique<DataSets>(DataSets::Damaged::kValues);
}

}  // namespace kx9::sim
