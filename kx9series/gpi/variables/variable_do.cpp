// The export that DIAdem calls whenever a script touches one of our variables.

#include <windows.h>

#include <cstdint>
#include <cstring>
#include <optional>

#include "common/guard.h"
#include "kx9series/gpi/variables/variable_table.h"

namespace kx9::driver {
namespace {

enum class VariableCommand : uint16_t {
  kRead = 0x10,
  kWrite = 0x20,
  kMinimum = 0x30,
  kMaximum = 0x40,
  kListLength = 0x50,  // These two are for list variables, of which we have none.
  kListItem = 0x51,
  kTextKind = 0x60,
};

struct VariableCall {
  const DriverVariable& variable;
  int32_t card;     // From 1.
  int32_t channel;  // From 1.
  void* value;      // DIAdem's, of the variable's type and not aligned.
};

template <typename Number>
Number Fetch(const void* value) {
  Number number;
  std::memcpy(&number, value, sizeof number);
  return number;
}

template <typename Number>
void Deliver(void* value, Number number) {
  std::memcpy(value, &number, sizeof number);
}

SettingValue HostValue(const VariableCall& call) {
  switch (call.variable.range.type) {
    case VariableType::kDouble: return Fetch<double>(call.value);
    case VariableType::kInteger: return Fetch<int32_t>(call.value);
    default: return static_cast<const char*>(call.value);
  }
}

void SetHostValue(const VariableCall& call, const SettingValue& value) {
  switch (call.variable.range.type) {
    case VariableType::kDouble: return Deliver<double>(call.value, AsNumber(value));
    case VariableType::kInteger: return Deliver<int32_t>(call.value, AsInteger(value));
    default:
      SetFieldText({static_cast<char*>(call.value), AsText(value).size() + 1}, AsText(value));
  }
}

// Nothing when a number that the variable needs is out of range. `FuncGen_NoV` is offered per card
// but kept per channel: unless it comes with a channel, the first one is meant.
std::optional<SettingPlace> PlaceOf(const VariableCall& call) {
  const DriverVariable& variable = call.variable;
  const bool hasCard = call.card >= 1 && call.card <= kHostCardCount;
  const bool hasChannel = call.channel >= 1 && call.channel <= kVariableChannels;
  if (variable.scope != VariableScope::kParameter && !hasCard) return std::nullopt;
  if (variable.scope == VariableScope::kChannel && !hasChannel) return std::nullopt;
  return SettingPlace{.board = hasCard ? call.card - 1 : 0,
                      .inputKind = variable.inputKind,
                      .outputKind = variable.outputKind,
                      .channel = hasChannel ? call.channel - 1 : 0};
}

void GetDriverParameter(const VariableCall& call) {
  const std::optional<SettingPlace> place = PlaceOf(call);
  if (place && call.variable.field) SetHostValue(call, call.variable.field->get(*place));
}

void SetDriverParameter(const VariableCall& call) {
  const std::optional<SettingPlace> place = PlaceOf(call);
  if (place && call.variable.field) call.variable.field->set(*place, HostValue(call));
}

bool IsText(const VariableCall& call) { return call.variable.range.type == VariableType::kText; }

void DriverParameterMinimum(const VariableCall& call) {
  if (!IsText(call)) SetHostValue(call, call.variable.range.minimum);
}

void DriverParameterMaximum(const VariableCall& call) {
  if (!IsText(call)) SetHostValue(call, call.variable.range.maximum);
}

void AnswerTextKind(const VariableCall& call) {
  if (IsText(call)) Deliver(call.value, 'T');
}

using VariableHandler = void (*)(const VariableCall& call);

// Null for a command that we do not serve.
VariableHandler HandlerOf(VariableCommand command) {
  switch (command) {
    case VariableCommand::kRead: return GetDriverParameter;
    case VariableCommand::kWrite: return SetDriverParameter;
    case VariableCommand::kMinimum: return DriverParameterMinimum;
    case VariableCommand::kMaximum: return DriverParameterMaximum;
    case VariableCommand::kListLength:
    case VariableCommand::kListItem: return [](const VariableCall&) {};
    case VariableCommand::kTextKind: return AnswerTextKind;
    default: return nullptr;
  }
}

}  // namespace

// Only the low 16 bits of the variable and of the command count.
extern "C" int32_t WINAPI fVariableDo(uint32_t /*reserved*/, uint32_t variable, uint32_t command,
                                      int32_t card, int32_t channel, void* value) {
  const VariableHandler handler = HandlerOf(static_cast<VariableCommand>(LOWORD(command)));
  if (handler == nullptr) return 0;
  Guarded([=] {
    const auto variables = DriverVariableTable();
    const size_t index = LOWORD(variable);
    if (index < variables.size() && value != nullptr) {
      handler({variables[index], card, channel, value});
    }
  });
  return 1;
}

}  // namespace kx9::driver
