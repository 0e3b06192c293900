// The variables through which DIAdem's scripts read and write single settings.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "kx9series/host/catalogue.h"
#include "kx9series/settings/fields.h"

namespace kx9::driver {

inline constexpr int kVariableChannels = 64;

// The numbers that DIAdem is told to pass with a variable.
enum class VariableScope {
  kParameter,  // None: it only describes a parameter of the direct output commands.
  kCard,
  kChannel,
};

// DIAdem checks a script's values against the limits; we store whatever it passes.
struct VariableRange {
  VariableType type;
  double minimum;
  double maximum;
};

struct DriverVariable {
  std::string_view name;
  VariableScope scope;
  VariableRange range;
  std::optional<SettingField> field;

  // The blocks that hold the field.
  InputKind inputKind = InputKind::kAnalog;
  OutputKind outputKind = OutputKind::kAnalogFunction;
};

// DIAdem knows a variable by its position.
std::span<const DriverVariable> DriverVariableTable();

}  // namespace kx9::driver
