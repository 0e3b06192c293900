/*
 * Finds a handle type's name by a linear search of the lists in the header.
 */
#include "kx9series/settings/handles.h"

#include <span>

#include "common/text.h"

namespace kx9::driver {
namespace {

int PositionOf(std::string_view name, std::span<const std::string_view> names) {
  for (int position = 0; position < std::ssize(names); ++position) {
    if (EqualsIgnoringCase(names[position], name)) return position;
  }
  // The result is a valid index even for an unknown name, so a caller cannot tell that case from a
  // match at position 0.
  return 0;
}

}  // namespace

int InputHandleIndex(std::string_view name) { return PositionOf(name, kInputHandleNames); }

int OutputHandleIndex(std::string_view name) { return PositionOf(name, kOutputHandleNames); }

}  // namespace kx9::driver
