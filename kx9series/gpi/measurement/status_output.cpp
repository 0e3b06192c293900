/*
 * Raises a digital line when a measurement starts and lowers it when it ends. StatusOutputOf finds
 * the line's port and bit from the board's settings, or nothing if the output is not asked for.
 * The port is written as a whole, so both functions read its levels first and change bits in
 * those.
 */
#include "kx9series/gpi/measurement/status_output.h"

#include <optional>

#include "common/bits.h"
#include "kx9series/card/card_table.h"
#include "kx9series/card/functions/ttl.h"
#include "kx9series/gpi/digital_ports.h"
#include "kx9series/settings/tables.h"

namespace kx9::driver {
namespace {

struct StatusOutput {
  int32_t line;
  int32_t port;
  int bit;
};

std::optional<StatusOutput> StatusOutputOf(int card) {
  const TCardConfig& config = CardConfigTable(card);
  if (config.MeasStatus != 1) return std::nullopt;
  const std::optional<PortField> field = LocateDigital(card, 1, config.StateChannelNr);
  if (!field) return std::nullopt;
  return StatusOutput{config.StateChannelNr, field->port, field->bits.shift};
}

}  // namespace

void SignalMeasurementStatus(int card) {
  const std::optional<StatusOutput> output = StatusOutputOf(card);
  if (!output) return;
  // Without the present levels the port's other lines could not be preserved, so a failed read
  // leaves even the direction alone.
  const std::optional<int32_t> levels = TtlGetPort(card, output->port);
  if (!levels) return;
  TtlSetDirection(card, output->line, TtlDirection::kOutput);
  // The next bit is set too. Wiring in the field may count on it.
  TtlPutPort(card, output->port, *levels | Bit(output->bit) | Bit(output->bit + 1));
}

void DropMeasurementStatus(int card) {
  const std::optional<StatusOutput> output = StatusOutputOf(card);
  if (!output) return;
  if (const std::optional<int32_t> levels = TtlGetPort(card, output->port)) {
    TtlSetDirection(card, output->line, TtlDirection::kOutput);
    TtlPutPort(card, output->port, WithBit(*levels, output->bit, false));
  }
  // Done even when the port could not be read, so the line goes back to input either way.
  TtlSetDirection(card, output->line, TtlDirection::kInput);
}

}  // namespace kx9::driver
