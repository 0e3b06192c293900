// Tables that tie controls to the fields of a record, for loading and for storing.
//
//   using Bind = Binding<Channel>;
//   const Bind kChannelFields[] = {
//       Bind::Flag("CheckBox2", &Channel::FltEn),
//       Bind::Position("ComboBox16", &Channel::FltMds),
//       Bind::Number("Edit33", [](auto& channel) -> auto& { return channel.pid.PIDSoll; }, kVolts),
//   };
//   Bind::Load(kChannelFields, channel, form);
#pragma once

#include <cstdint>
#include <cstring>
#include <functional>
#include <span>
#include <string>
#include <type_traits>

#include "common/rounding.h"
#include "ui/form/form.h"

namespace kx9::ui {

// Between the value of a field and its text. `read` may throw to refuse a text.
struct NumberFormat {
  std::function<std::string(double)> write;
  std::function<double(const std::string&)> read;

  void Show(double number, Control& edit) const { edit.SetNumber(number, write(number)); }

  // A number that the user left alone comes back exactly, however its text was rounded.
  double Value(const Control& edit) const {
    return edit.UneditedNumber() ? *edit.UneditedNumber() : read(edit.Text());
  }
};

// A field is given as a pointer to a member, or as a function from the record to a reference.
template <typename Record>
struct Binding {
  std::function<void(const Record&, Form&)> load;
  std::function<void(const Form&, Record&)> store;

  // A check box: checked unless the field is 0.
  static Binding Flag(std::string box, auto field) {
    return {
        [=](const Record& record, Form& form) { form[box].SetChecked(Get(record, field) != 0); },
        [=](const Form& form, Record& record) { Set(record, field, form[box].Checked()); }};
  }

  // Two radio buttons, of which the first stands for 0 and the second for 1 or any other value.
  static Binding Choice(std::string first, std::string second, auto field) {
    return {[=](const Record& record, Form& form) {
              form[Get(record, field) == 0 ? first : second].SetChecked(true);
            },
            [=](const Form& form, Record& record) { Set(record, field, !form[first].Checked()); }};
  }

  // A list or a radio group. Without a selection the field keeps its value.
  static Binding Position(std::string list, auto field) {
    return {[=](const Record& record, Form& form) {
              form[list].SetPosition(RoundToInt(Get(record, field)));
            },
            [=](const Form& form, Record& record) {
              if (form[list].Position() >= 0) Set(record, field, form[list].Position());
            }};
  }

  static Binding Number(std::string edit, auto field, NumberFormat format) {
    return {
        [=](const Record& record, Form& form) { format.Show(Get(record, field), form[edit]); },
        [=](const Form& form, Record& record) { Set(record, field, format.Value(form[edit])); }};
  }

  // The field is a std::string or a ShortString.
  static Binding Text(std::string edit, auto field) {
    return {[=](const Record& record, Form& form) {
              form[edit].SetText(TextOf(std::invoke(field, record)));
            },
            [=](const Form& form, Record& record) {
              Assign(std::invoke(field, record), form[edit].Text());
            }};
  }

  static void Load(std::span<const Binding> table, const Record& record, Form& form) {
    for (const Binding& row : table) row.load(record, form);
  }

  static void Store(std::span<const Binding> table, const Form& form, Record& record) {
    for (const Binding& row : table) row.store(form, record);
  }

 private:
  template <typename Field>
  using ValueOf = std::remove_cvref_t<std::invoke_result_t<Field, Record&>>;

  static std::string TextOf(const std::string& field) { return field; }
  static std::string TextOf(const auto& field) { return std::string(field.View()); }
  static void Assign(std::string& field, const std::string& text) { field = text; }
  static void Assign(auto& field, const std::string& text) { field.Assign(text); }

  // The field of a packed record may lie at any address, so it is copied and never referred to.
  template <typename Field>
  static auto* AddressOf(auto& record, Field field) {
    if constexpr (std::is_member_pointer_v<Field>) {
      return &(record.*field);
    } else {
      return &field(record);
    }
  }

  // Every field of 32 bits or less is exact as a double.
  template <typename Field>
  static double Get(const Record& record, Field field) {
    ValueOf<Field> value;
    std::memcpy(&value, AddressOf(record, field), sizeof value);
    return static_cast<double>(value);
  }

  template <typename Field>
  static void Set(Record& record, Field field, double number) {
    using Value = ValueOf<Field>;
    using Via = std::conditional_t<std::is_floating_point_v<Value>, double, int64_t>;
    const auto value = static_cast<Value>(static_cast<Via>(number));
    std::memcpy(AddressOf(record, field), &value, sizeof value);
  }
};

}  // namespace kx9::ui
