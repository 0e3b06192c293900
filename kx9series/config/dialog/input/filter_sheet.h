// What the filter sheet offers for each kind of filter.
#pragma once

#include <string>

#include "kx9series/settings/input_settings.h"
#include "ui/form/form.h"

namespace kx9::driver {

DesignKind SelectedFilterKind(const ui::Form& form);

// Selects the first method, and offers the windows to a FIR filter only. Any kind but FIR and IIR
// changes nothing.
void ListDesignMethods(ui::Form& form, DesignKind kind);

// The design works out the fourth corner of an IIR band filter by itself.
void LoadFourthCorner(const TInputChannelConfig& channel, ui::Form& form);
void StoreFourthCorner(const ui::Form& form, TInputChannelConfig& channel);

// After a change of the response. `saved` keeps the user's text while the corner is computed.
void UpdateFourthCorner(ui::Form& form, std::string& saved);

}  // namespace kx9::driver
