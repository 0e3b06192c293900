// Moving the settings of one input channel between the record and the channel pages.
#pragma once

#include "common/block_records/input_signal.h"
#include "ui/form/form.h"

namespace kx9::dialogs {

void LoadChannelSettings(const InputSignalDefinition& record, int channel, ui::Form& form);

// Throws at a text that is no number.
void StoreChannelSettings(const ui::Form& form, InputSignalDefinition& record, int channel);

}  // namespace kx9::dialogs
