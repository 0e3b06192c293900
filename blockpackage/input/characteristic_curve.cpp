#include "blockpackage/input/characteristic_curve.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "blockpackage/card/card_dll.h"
#include "blockpackage/card/codes.h"
#include "blockpackage/input/online_failure.h"
#include "common/number_text.h"
#include "common/win32/file.h"

namespace kx9::blocks {
namespace {

constexpr char kCaption[] = "Fehler aus Onlineliste";

// A point for every converter code; no curve can use more.
constexpr int32_t kMostPoints = 1 << 20;

std::string_view TakeWord(std::string_view& text) {
  constexpr char kBlanks[] = " \t\r\n";
  text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
  const std::string_view word = text.substr(0, text.find_first_of(kBlanks));
  text.remove_prefix(word.size());
  return word;
}

// The table is zero behind the numbers that the text holds.
std::vector<int32_t> CurveTable(std::string_view text, int32_t length) {
  std::vector<int32_t> table(length);
  for (int32_t& code : table) {
    const std::optional<double> volts = ParseNumber(TakeWord(text));
    if (!volts) break;
    code = VoltsToCurveCode(static_cast<float>(*volts));
  }
  return table;
}

}  // namespace

OnlineId LoadCharacteristicCurve(const InputSignalDefinition& record, int channel) {
  const SignalCurveEntry& curve = record.curves[channel];
  const std::string path(curve.fileName.View());
  if (path.empty()) return FailWith("Keine Datei für Kennlinienskalierung angegeben", kCaption);

  const std::optional<std::string> text = ReadWholeFile(path);
  if (!text) return FailWith("Datei für Kennlinienskalierung nicht gefunden", kCaption);
  if (curve.points < 0 || curve.points > kMostPoints) {
    return FailWith("Ungültige Anzahl Punkte für Kennlinienskalierung", kCaption);
  }

  const std::vector<int32_t> table = CurveTable(*text, curve.points + 1);
  return CardDll().SetKennlinienEntry(record.card, std::ssize(table), table.data());
}

}  // namespace kx9::blocks
