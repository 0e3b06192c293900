// One channel of an output group while it is being set up.
#pragma once

#include <cstdint>

#include "common/device/extension_modules.h"
#include "kx9series/card/card_table.h"
#include "kx9series/card/functions/dsp_parameters.h"
#include "kx9series/host/errors.h"
#include "kx9series/host/groups.h"
#include "kx9series/host/services.h"
#include "kx9series/settings/output_settings.h"

namespace kx9::driver {

struct OutputChannel {
  const OutputGroup& group;
  int32_t position;
  int card;
  int32_t number;
  TBlockOutputChannel& settings;

  void SetScaling(const Scaling& scaling = {}) const {
    HostSetOutputScaling(WithListContext(group), position, scaling);
  }

  void ReportNamed(DriverError error) const {
    ReportDriverError(error, HostChannelName(WithListContext(group), position));
  }

  // Only the Tervano interface has a slot for a module, and only it is asked.
  bool HasModule(DigitalModule module) const {
    return CardSettings(card).IsTervanoInterface() &&
           DigitalModuleOf(DspParamRead(card, parameter::kDigitalExtension).value_or(0)) == module;
  }

  // Reports a channel that is none of the card's `count` outputs of its kind.
  bool CheckAmong(int32_t count) const {
    const bool exists = number >= 0 && number < count;
    if (!exists) ReportDriverError(DriverError::kOutputOutOfRange);
    return exists;
  }
};

}  // namespace kx9::driver
