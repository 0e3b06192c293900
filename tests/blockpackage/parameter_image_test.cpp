// The images of blocks in the host's files.
#include "common/win32/file.h"
#include "tests/blockpackage/block_test.h"

namespace kx9::sim {
namespace {

using ParameterImageTest = BlockTest;

// Where the record and what follows it lie in an image.
constexpr size_t kRecord = 8;
constexpr size_t kInputTail = kRecord + 39176;
constexpr size_t kOutputTail = kRecord + 2128;

template <typename Record>
std::string BytesOf(const Record& record) {
  return {reinterpret_cast<const char*>(&record), sizeof record};
}

TEST_F(ParameterImageTest, IsTagVersionRecordAndTail) {
  using namespace std::string_literals;
  EXPECT_TRUE(host.Save(host.Place(kInputBlock)) ==
              "\x20\x99\0\0\x63\0\0\0"s + BytesOf(DefaultInputSignal()) + std::string(20, 0));
  EXPECT_TRUE(host.Save(host.Place(kOutputBlock)) ==
              "\x70\x08\0\0\x63\0\0\0"s + BytesOf(DefaultOutputSignal()) + std::string(28, 0));
}

TEST_F(ParameterImageTest, EveryByteSurvivesRestoringAndSaving) {
  for (BlockType type : {kInputBlock, kOutputBlock}) {
    std::string image = host.Save(host.Place(type));
    for (size_t i = kRecord; i < image.size(); ++i) image[i] = static_cast<char>(i * 7 + i / 256);
    WriteAt(image, kRecord + 4, 3);
    std::string otherVersion = image;
    WriteAt(otherVersion, 4, 12);

    HostBlock& block = host.Restore(type, otherVersion);
    EXPECT_EQ(library.TakeCalls({"ReadNewFlash"}).back(), "ReadNewFlash(3)");
    EXPECT_TRUE(host.Save(block) == image);
  }
}

TEST_F(ParameterImageTest, AForeignOrShortImageLeavesTheRecordZero) {
  const std::string whole = host.Save(Place(BipolarInputs({1, 2})));
  const std::string foreign = host.Save(host.Place(kOutputBlock));
  const std::string zero = whole.substr(0, kRecord) + std::string(whole.size() - kRecord, 0);
  for (const std::string& image :
       {foreign, whole.substr(0, whole.size() - 1), whole.substr(0, 2)}) {
    EXPECT_TRUE(host.Save(host.Restore(kInputBlock, image)) == zero) << image.size();
  }

  const UniqueHandle file = OpenFileForReading(system.hostFolder.Write("foreign", foreign));
  host.Call(kRestoreParameters, {0, kInputBlock, 0, AsArgument(file.get())});
  EXPECT_EQ(SetFilePointer(file.get(), 0, nullptr, FILE_CURRENT), 4u);
}

TEST_F(ParameterImageTest, AFailedWriteIsReported) {
  const UniqueHandle readOnly = OpenFileForReading(system.hostFolder.Write("diagram", ""));
  const intptr_t block = host.Place(kInputBlock).Handle();
  EXPECT_EQ(host.Call(kSaveParameters, {0, kInputBlock, block, AsArgument(readOnly.get())}), 0);
}

TEST_F(ParameterImageTest, TheTailShowsTheLastRunButSteersNone) {
  HostBlock& input = Place(InputSignal(InputSignalKind::kDigital, {0, 1}));
  HostBlock& output = Place(OutputSignal(OutputSignalKind::kPwm, {}));
  StartRun();
  StepAndTake(input);
  output.Give({{.count = 1, .channels = 1}, {-42.9f}});
  StepAndTake(output);
  host.Stop();

  std::string image = host.Save(input);
  EXPECT_EQ(ReadAt<int32_t>(image, kInputTail), 2);
  EXPECT_EQ(ReadAt<double>(image, kInputTail + 12), 0.004);
  EXPECT_EQ(ReadAt<int32_t>(host.Save(output), kOutputTail), 1);
  EXPECT_EQ(ReadAt<int32_t>(host.Save(output), kOutputTail + 12), -42);

  WriteAt(image, kInputTail, 1000);
  EXPECT_EQ(StepAndTake(host.Restore(kInputBlock, image)).values, Values{});
}

// The checked build traps on any access outside a table.
TEST_F(ParameterImageTest, WildNumbersIndexNothing) {
  card.info.modelName.length = 255;
  for (auto* group : {&card.info.analogInputs, &card.info.analogOutputs, &card.info.ttlLines,
                      &card.info.counters}) {
    group->count = 255;
  }
  card.inputCodes.resize(100000);
  host.valuesPerStep = 128;

  for (BlockType type : {kInputBlock, kOutputBlock}) {
    HostBlock& plain = host.Place(type);
    std::string image = host.Save(plain);
    host.Destroy(plain);
    const size_t channels = type == kInputBlock ? 64 : 32;
    const size_t selected = kRecord + (type == kInputBlock ? 12 : 20);

    for (int32_t wild : {-1, INT32_MIN, INT32_MAX, 7000}) {
      for (size_t at = kRecord; at < image.size(); at += 4) WriteAt(image, at, wild);
      for (size_t channel = 0; channel < channels; ++channel) {
        WriteAt(image, selected + 4 * channel, 1);
      }
      for (int32_t kind : {0, 1, 2, 3, 4, 8, wild}) {
        WriteAt(image, kRecord + 8, kind);
        HostBlock& block = host.Restore(type, image);
        EXPECT_EQ(ReadAt<int32_t>(host.Save(block), kRecord + 4), 0) << "the card";
        StartRun();
        block.Give({{.count = 64, .channels = 32}, Values(64, 1.0f)});
        EXPECT_EQ(host.Step(block), 1);
        host.Stop();
        EXPECT_EQ(card.openHandles, 0);
        host.Destroy(block);
      }
    }
  }
}

}  // namespace
}  // namespace kx9::sim
