/*
 * Counts nested openings, so that the defaults and the card setup run when the count goes from 0
 * to 1.
 */
#include "kx9series/config/opening.h"

#include <cstdint>

#include "kx9series/config/board_list.h"
#include "kx9series/config/card_setup.h"
#include "kx9series/settings/tables.h"

namespace kx9::driver {
namespace {

uint32_t configurationOpenCount = 0;

}  // namespace

void OpenConfiguration() {
  if (++configurationOpenCount == 1) {
    InitCardTableDefaults();
    SetupCards();
  }
  ListBoards();
}

void CloseConfiguration() {
  // A surplus close must not wrap the unsigned count.
  if (configurationOpenCount > 0) --configurationOpenCount;
}

void ResetConfigurationOpenCount() { configurationOpenCount = 0; }

}  // namespace kx9::driver
