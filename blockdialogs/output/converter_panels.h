// What the output dialog shows of a card's D/A converters: on a Tervano card the choices and the
// modules, on any other the ranges that are set on the card itself.
#pragma once

#include "blockdialogs/card_list.h"
#include "ui/form/form.h"

namespace kx9::dialogs {

ui::Element ConverterPanels();

// For the card that is chosen.
void ShowConverters(ui::Form& form, const CardList& cards);

}  // namespace kx9::dialogs
