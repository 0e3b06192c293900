// The pages that show the settings of one input channel, and what on them follows what.
#pragma once

#include "common/block_records/input_signal.h"
#include "ui/form/form.h"

namespace kx9::dialogs {

// The form is the one being described.
ui::Element ChannelPages(ui::Form& form);

// Leaves on the page "Allgemein" what has a meaning for the kind.
void ShowControlsOfKind(ui::Form& form, InputSignalKind kind);

// Lists the design methods of the filter class that is chosen; none is selected.
void ListDesignMethods(ui::Form& form);

// Names the PWM fields after the modulation that is chosen.
void RadioButton5Click(ui::Form& form);

}  // namespace kx9::dialogs
