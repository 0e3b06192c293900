/*
 * Holds a measurement record for each board slot; freezing replaces only its inputs and outputs,
 * so the flags and voltage ranges stay.
 */
#include "kx9series/settings/measurement_settings.h"

namespace kx9::driver {

TInterruptMeasurementSettings measurementRecords[kBoardSlots];

void FreezeSettings(int card) {
  TInterruptMeasurementSettings& record = MeasurementSettingsTable(card);
  record.inputs = ChannelSettingsTable(card);
  record.outputs = OutputSettingsTable(card);
}

}  // namespace kx9::driver
