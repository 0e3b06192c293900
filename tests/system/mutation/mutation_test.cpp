// Feeds the product damaged versions of all that comes from outside. It may refuse them, but must
// not crash, trap, hang, swallow an exception or break a protocol.
//
// A case is made from its seed alone, and a round counts the seeds up. The environment may set
//   KX9_MUTATION_SEED       the first seed; 1 otherwise
//   KX9_MUTATION_CASES      the number of cases; enough for a few seconds otherwise
//   KX9_MUTATION_USE_EVERY  n: only seeds that n divides are used, the others just read
// so this repeats one case:
//   KX9_MUTATION_SEED=4711 KX9_MUTATION_CASES=1 scripts/with-wine
//     wine build/checked/bin/mutation_tests.exe --gtest_filter='*Damage*/FlashImage'

#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>

#include "common/number_text.h"
#include "tests/system/mutation/target.h"
#include "tests/system/mutation/watchdog.h"

namespace kx9::sim {
namespace {

struct InputKind {
  const char* name;
  std::unique_ptr<Target> (*makeTarget)();
  int32_t shortRound;
};

constexpr InputKind kInputKinds[] = {
    {"KernelProgram", KernelProgramTarget, 30},
    {"FlashImage", FlashImageTarget, 8},
    {"ConfigurationText", ConfigurationTextTarget, 100},
    {"DatHeader", DatHeaderTarget, 100},
    {"DatValues", DatValuesTarget, 100},
    {"DriverCurve", DriverCurveTarget, 100},
    {"NumberTable", NumberTableTarget, 100},
    {"CaptionFile", CaptionFileTarget, 4},
    {"BlockCurve", BlockCurveTarget, 300},
    {"BlockImage", BlockImageTarget, 300},
};

std::ostream& operator<<(std::ostream& stream, const InputKind& kind) {
  return stream << kind.name;
}

uint32_t Setting(const char* name, int32_t usual) {
  const char* text = std::getenv(name);
  return text == nullptr ? usual : ParseInteger(text).value();
}

class Mutation : public testing::TestWithParam<InputKind> {
 protected:
  bool Feed(uint32_t seed, Mutator::Temper temper, Depth depth) {
    SCOPED_TRACE(testing::Message() << "seed " << seed);
    watchdog_.BeginCase(seed);
    Mutator mutator(seed, temper);
    try {
      return target_->Feed(mutator, depth);
    } catch (const std::exception& failure) {
      ADD_FAILURE() << failure.what();
      return false;
    }
  }

 private:
  Watchdog watchdog_;
  std::unique_ptr<Target> target_ = GetParam().makeTarget();
};

// A sample that is refused as it stands would keep all damage away from the code behind the reader.
TEST_P(Mutation, SoundSamplesAreAccepted) {
  const uint32_t lastSeed = GetParam().shortRound / 4;
  for (uint32_t seed = 1; seed <= lastSeed; ++seed) {
    EXPECT_TRUE(Feed(seed, Mutator::Temper::kHarmless, Depth::kUsed)) << "seed " << seed;
  }
}

TEST_P(Mutation, DamageDoesNoHarm) {
  const uint32_t firstSeed = Setting("KX9_MUTATION_SEED", 1);
  const uint32_t cases = Setting("KX9_MUTATION_CASES", GetParam().shortRound);
  const uint32_t useEvery = std::max(Setting("KX9_MUTATION_USE_EVERY", 1), 1u);

  uint32_t used = 0;
  uint32_t refused = 0;
  for (uint32_t seed = firstSeed; seed - firstSeed < cases; ++seed) {
    const Depth depth = seed % useEvery == 0 ? Depth::kUsed : Depth::kRead;
    used += depth == Depth::kUsed;
    refused += !Feed(seed, Mutator::Temper::kDamaging, depth);
  }
  std::cout << GetParam() << ": " << cases << " cases, " << used << " used, " << refused
            << " refused\n";
}

INSTANTIATE_TEST_SUITE_P(, Mutation, testing::ValuesIn(kInputKinds),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace kx9::sim
