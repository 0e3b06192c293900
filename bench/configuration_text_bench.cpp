// Writing and parsing a configuration text must take no more than its length warrants.

#include <string>

#include "bench/measure.h"
#include "kx9series/config/configuration_text.h"
#include "kx9series/settings/setup_values.h"
#include "kx9series/settings/tables.h"

namespace kx9::driver {
namespace {

// Times composing and applying the configuration text of the analog inputs, once for 64 channels
// and once for 256. Only the ratio of the two is judged, so the speed of the machine largely
// cancels out.
constexpr ConfigSubject kAnalogInputs{ConfigKind::kInputType, {}, "", "Analog_In"};

struct TextSeconds {
  double writing;
  double parsing;
};

TextSeconds TimeText(int32_t channels) {
  CardSetup(0).inputChannelCount = channels;
  std::string text;
  // Braced initialisers are evaluated in order, so parsing gets the text that writing has just
  // composed.
  return {.writing = bench::BestSeconds([&] { text = ComposeConfigurationText(kAnalogInputs); }),
          .parsing = bench::BestSeconds([&] { ApplyConfigurationText(kAnalogInputs, text); })};
}

}  // namespace
}  // namespace kx9::driver

int main() {
  kx9::driver::InitLoadDefaults();
  const auto usual = kx9::driver::TimeText(64);
  const auto extended = kx9::driver::TimeText(256);

  kx9::bench::Report report("Configuration text");
  // Work in proportion to the length gives about 4, and quadratic work about 16, so 5 tells them
  // apart.
  report.AtMost("writing 256 channels, in times of 64", extended.writing / usual.writing, 5);
  report.AtMost("parsing 256 channels, in times of 64", extended.parsing / usual.parsing, 5);
  return report.ExitCode();
}
