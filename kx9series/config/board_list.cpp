#include "kx9series/config/board_list.h"

#include "common/device/digital_lines.h"
#include "common/text.h"
#include "kx9series/card/card_table.h"
#include "kx9series/card/functions/ttl.h"
#include "kx9series/card/startup/card_open.h"
#include "kx9series/card/startup/identification.h"
#include "kx9series/config/registry_settings.h"
#include "kx9series/host/devices.h"
#include "kx9series/settings/dialog_model.h"
#include "kx9series/settings/setup_values.h"

namespace kx9::driver {
namespace {

// With "_" and the card's number, a board name then fits DIAdem's 16 characters.
constexpr size_t kLongestModelName = 14;

// Every line ends as an input whose output latch is low.
void ResetTtlExtensions(int card, const TtlExtensions& extensions) {
  const auto switchAllLines = [&](TtlDirection direction) {
    for (int32_t line = 0; line < extensions.Lines(); ++line) {
      TtlSetDirection(card, line, direction);
    }
  };
  if (extensions.count > 0) TtlExtensionConfigure(card, extensions.count);
  switchAllLines(TtlDirection::kOutput);
  const int32_t lastPort = (extensions.Lines() - 1) / kTervanoPortLines;
  for (int32_t port = 0; port <= lastPort; ++port) TtlPutPort(card, port, 0);
  switchAllLines(TtlDirection::kInput);
}

void ListBoard(int card) {
  const CardOpening opening(card);
  if (!opening) return;

  const TtlExtensions extensions =
      ReadTtlExtensions(RegistryKey(kSettingsKey, RegistryKey::WhenMissing::kFail), card);
  if (extensions.installed) ResetTtlExtensions(card, extensions);
  CardSetupValues& setup = CardSetup(card);
  setup.ttlExtensionLines = extensions.Lines();
  setup.kernelVersionText = GetKernelVersionText(card);

  const CardInfoRecord& info = CardInfo(card);
  DialogModel& dialog = HardwareDialogModel();
  dialog.kernelVersionText = setup.kernelVersionText;
  dialog.boardNames.push_back(
      Concat(info.modelName.View().substr(0, kLongestModelName), '_', card));
  dialog.adWidths = WidthNames(info.analogInputs.width, " Bit");
  dialog.daWidths = WidthNames(info.analogOutputs.width, " Bit");
}

void ListStandIn() {
  HardwareDialogModel().boardNames.emplace_back(kUninstalledBoardName);
  CardInfoRecord& info = CardInfo(0);
  info.analogInputs.count = 64;
  info.analogOutputs.count = 32;
  info.ttlLines.count = 32;
  info.counters.count = 1;
  info.highSpeedCounters.count = 4;
  info.pwmChannels.count = 1;
}

}  // namespace

std::vector<std::string> WidthNames(uint8_t widthCode, std::string_view unit) {
  std::vector<std::string> names;
  if (widthCode & kWidth12Bit) names.push_back(Concat(12, unit));
  if (widthCode & kWidth16Bit) names.push_back(Concat(16, unit));
  return names;
}

void ListBoards() {
  HardwareDialogModel().boardNames.clear();
  for (int card = 0; card < kHostCardCount; ++card) ListBoard(card);
  if (HardwareDialogModel().boardNames.empty()) ListStandIn();
}

}  // namespace kx9::driver
