#include "kx9series/gpi/input/online/curve.h"

#include <vector>

#include "common/converter_codes.h"
#include "common/number_text.h"
#include "common/text.h"
#include "common/win32/file.h"
#include "common/win32/message_box.h"
#include "kx9series/card/functions/online_functions.h"
#include "kx9series/gpi/input/online/setup_abandoned.h"

namespace kx9::driver {
namespace {

// A point for every code that an input can have, and one to close the last step.
constexpr int64_t kMostPoints = kHighestCode20 - kLowestCode20 + 2;

std::optional<std::vector<int32_t>> ReadTable(std::string_view text, int64_t points) {
  if (points < 1 || points > kMostPoints) return std::nullopt;

  std::vector<int32_t> table(static_cast<size_t>(points));
  const std::vector<std::string_view> lines = SplitLines(text);
  for (size_t i = 0; i < table.size() && i < lines.size(); ++i) {
    const std::optional<double> volts = ParseNumber(lines[i]);
    if (!volts) return std::nullopt;
    table[i] = VoltsToCode20(static_cast<float>(*volts));
  }
  return table;
}

}  // namespace

OnlineHandle LoadCurve(const InputChannel& channel, int64_t points) {
  const std::string fileName(channel.Config().Knldt.View());
  const std::optional<std::string> text = ReadWholeFile(fileName);
  if (!text) {
    ShowMessage(Concat("Fehler: Kennliniendatei  ", fileName, " nicht gefunden"));
    // DIAdem does not see the box, and would go on to measure with half a group.
    ReportDriverError(DriverError::kCurveFile);
    throw GroupSetupAbandoned();
  }
  const std::optional<std::vector<int32_t>> table = ReadTable(*text, points);
  if (!table) {
    ReportDriverError(DriverError::kCurveFile);
    return kNoOnlineFunction;
  }
  return channel.ExpectCreated(OnlineLinearisationCreate(channel.card, *table));
}

}  // namespace kx9::driver
