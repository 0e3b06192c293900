/*
 * Moves the settings of one board between its tables and the controls of the board page. The same
 * two binding tables serve loading and storing, so a field added to one of them travels both ways.
 * FillBoardPage first puts the board's converter widths into the shared dialog model, from which
 * ShowBoardList fills the lists, and only then loads the positions. StoreBoardSettings writes to
 * the board that is selected at the time of the call.
 */
#include "kx9series/config/dialog/board/board_page.h"

#include "kx9series/card/card_table.h"
#include "kx9series/config/board_list.h"
#include "kx9series/config/dialog/input/range_sheet.h"
#include "kx9series/config/dialog/selection.h"
#include "kx9series/settings/dialog_model.h"
#include "kx9series/settings/measurement_settings.h"
#include "kx9series/settings/setup_values.h"
#include "ui/form/binding.h"

namespace kx9::driver {
namespace {

constexpr int kKernelVersionPanel = 2;

using Board = ui::Binding<TCardConfig>;
const Board kBoardFields[] = {
    Board::Text("DiskDatName", &TCardConfig::DiskDatName),
    Board::Position("ComboBox1", &TCardConfig::Eingangsart),
    Board::Position("ComboBox2", &TCardConfig::TrigFlanke),
    Board::Position("ComboBox3", &TCardConfig::Test50Hz),
    Board::Position("ComboBox4", &TCardConfig::TrigVerz),
    Board::Position("ComboBox5", &TCardConfig::AusgHalt),
    Board::Position("ComboBox6", &TCardConfig::Sprache),
    Board::Position("ComboBox21", &TCardConfig::ADConv),
    Board::Position("ComboBox22", &TCardConfig::DAConv),
    Board::Position("ComboBox30", &TCardConfig::SMS),
};

using Ranges = ui::Binding<TInterruptMeasurementSettings>;
// A table of its own, because these two fields live in the measurement settings and not in the
// card configuration.
const Ranges kRangeFields[] = {
    Ranges::Position("cbInputRange", &TInterruptMeasurementSettings::InputRange),
    Ranges::Position("cbOutputRange", &TInterruptMeasurementSettings::OutputRange),
};

// The position is read before the items are replaced and set again afterwards. It is not checked
// against the new items, so FillBoardPage loads checked positions after the refill.
void Refill(ui::Control& list, const ui::Texts& items) {
  const int position = list.Position();
  list.SetItems(items);
  list.SetPosition(position);
}

// The settings may come from a card that offered more widths.
void KeepAmong(const ui::Texts& widths, int32_t& position) {
  // With two widths, positions 0 and 1 stay, while 2 or -1 becomes 0. An empty list gives 0 as
  // well.
  if (position < 0 || position >= std::ssize(widths)) position = 0;
}

}  // namespace

void ShowBoardList(ui::Form& form) {
  const DialogModel& model = HardwareDialogModel();
  Refill(form["BoardHandle"], model.boardNames);
  Refill(form["ComboBox21"], model.adWidths);
  Refill(form["ComboBox22"], model.daWidths);
  form["StatusBar1"].SetItem(kKernelVersionPanel, model.kernelVersionText);
}

void FillBoardPage(ui::Form& form, std::string_view boardName) {
  const int board = FindBoardIndex(boardName);
  DialogModel& model = HardwareDialogModel();
  model.adWidths = WidthNames(CardInfo(board).analogInputs.width, "");
  model.daWidths = WidthNames(CardInfo(board).analogOutputs.width, "");
  model.kernelVersionText = CardSetup(board).kernelVersionText;
  ShowBoardList(form);
  form["BoardHandle"].SetPosition(board);

  // A reference into the table: KeepAmong corrects the stored setting of the board itself, not
  // just what the page shows.
  TCardConfig& config = CardConfigTable(board);
  KeepAmong(model.adWidths, config.ADConv);
  KeepAmong(model.daWidths, config.DAConv);
  Board::Load(kBoardFields, config, form);
  Ranges::Load(kRangeFields, MeasurementSettingsTable(board), form);

  // The range for the whole board is locked where the channels have ranges of their own.
  form["cbInputRange"].SetEnabled(!CardSettings(board).HasChannelRanges());
  ListRanges(form);
}

std::string StoreBoardSettings(const ui::Form& form) {
  const int board = SelectedBoard(form);
  Board::Store(kBoardFields, form, CardConfigTable(board));
  Ranges::Store(kRangeFields, form, MeasurementSettingsTable(board));
  return form["BoardHandle"].Text();
}

}  // namespace kx9::driver
