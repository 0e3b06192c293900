// One way to read and write any field of the settings, so that a table's row can name a field.
#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

#include "kx9series/settings/dialog_model.h"
#include "kx9series/settings/measurement_settings.h"
#include "kx9series/settings/tables.h"

namespace kx9::driver {

// Which record is meant. A field looks only at what it needs of this.
struct SettingPlace {
  int board = 0;
  InputKind inputKind = InputKind::kAnalog;
  OutputKind outputKind = OutputKind::kAnalog;
  int32_t channel = 0;
};

// Flags and choices are whole numbers. A text belongs to whoever handed the value out.
using SettingValue = std::variant<int64_t, double, std::string_view>;

// Each of the two takes either kind of number. A fraction rounds to the nearest integer.
int64_t AsInteger(const SettingValue& value);
double AsNumber(const SettingValue& value);

inline std::string_view AsText(const SettingValue& value) {
  return std::get<std::string_view>(value);
}

struct SettingField {
  SettingValue (*get)(const SettingPlace& place);
  void (*set)(const SettingPlace& place, const SettingValue& value);
};

namespace field_access {

// The record at a place that has the given member.
template <typename Record, typename Member>
auto& RecordWith(Member Record::*, const SettingPlace& place) {
  TInputTypeBlock& input = ChannelSettingsTable(place.board)[place.inputKind];
  TOutputData& output = OutputSettingsTable(place.board)[place.outputKind];
  if constexpr (std::same_as<Record, TCardConfig>) {
    return CardConfigTable(place.board);
  } else if constexpr (std::same_as<Record, TInterruptMeasurementSettings>) {
    return MeasurementSettingsTable(place.board);
  } else if constexpr (std::same_as<Record, DialogModel>) {
    return HardwareDialogModel();
  } else if constexpr (std::same_as<Record, TInputTypeBlock>) {
    return input;
  } else if constexpr (std::same_as<Record, TInputChannelConfig>) {
    return input.Channels[place.channel];
  } else if constexpr (std::same_as<Record, TTriggerEntry>) {
    return input.Triggers[place.channel];
  } else if constexpr (std::same_as<Record, TPidEntry>) {
    return input.Pid[place.channel];
  } else if constexpr (std::same_as<Record, TOutputData>) {
    return output;
  } else {
    return output.Channels[place.channel];
  }
}

// Follows the member pointers from the record inwards.
template <auto kMember, auto... kInner>
auto& FieldAt(const SettingPlace& place) {
  return ((RecordWith(kMember, place).*kMember).*....*kInner);
}

template <typename Field>
SettingValue Load(const Field& field) {
  if constexpr (std::same_as<Field, double> || std::same_as<Field, std::string>) {
    return field;
  } else if constexpr (std::is_class_v<Field>) {
    return field.View();
  } else {
    return static_cast<int64_t>(field);
  }
}

template <typename Field>
void Store(Field& field, const SettingValue& value) {
  if constexpr (std::same_as<Field, double>) {
    field = AsNumber(value);
  } else if constexpr (std::same_as<Field, std::string>) {
    field = AsText(value);
  } else if constexpr (std::is_class_v<Field>) {
    field.Assign(AsText(value));
  } else {
    field = static_cast<Field>(AsInteger(value));
  }
}

}  // namespace field_access

// As in kField<&TPidEntry::PIDGain>, or kField<&TTriggerEntry::Sta, &TriggerSettings::Akt>.
template <auto... kPath>
inline constexpr SettingField kField{
    .get =
        [](const SettingPlace& place) {
          return field_access::Load(field_access::FieldAt<kPath...>(place));
        },
    .set =
        [](const SettingPlace& place, const SettingValue& value) {
          field_access::Store(field_access::FieldAt<kPath...>(place), value);
        },
};

template <auto kMember>
inline constexpr SettingField kStartTriggerField = kField<&TTriggerEntry::Sta, kMember>;

template <auto kMember>
inline constexpr SettingField kStopTriggerField = kField<&TTriggerEntry::Sto, kMember>;

}  // namespace kx9::driver
