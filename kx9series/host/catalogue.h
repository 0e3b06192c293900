// The records in which DIAdem learns the variables and commands that its scripts may use.
#pragma once

#include <cstddef>
#include <cstdint>

namespace kx9::driver {

enum class CatalogueKind : uint16_t { kVariable = 0x10, kCommand = 0x20, kHeader = 0x65 };

enum class VariableType : uint16_t { kDouble = 0x10, kInteger = 0x20, kText = 0x30 };

struct [[gnu::packed]] CatalogueItem {
  char name[17];
  CatalogueKind kind;
  uint32_t key;  // DIAdem asks for the item's details by it.
};
static_assert(offsetof(CatalogueItem, key) == 0x13);

struct [[gnu::packed]] VariableDetails {
  VariableType type;
  uint32_t cardCount;
  uint32_t channelCount;
  char text[13];
  char handler[sizeof "fVariableDo"];  // The export that serves the variable.
};
static_assert(offsetof(VariableDetails, handler) == 0x17);

struct [[gnu::packed]] CommandParameter {
  char name[17];
  VariableType type;
};

struct [[gnu::packed]] CommandDetails {
  char text[13];
  char handler[33];  // The export that carries the command out.
  uint16_t alwaysZero;
  uint16_t parameterCount;
  CommandParameter parameters[10];
};
static_assert(offsetof(CommandDetails, parameterCount) == 0x30);
static_assert(offsetof(CommandDetails, parameters[1].type) == 0x43 + 19);

struct [[gnu::packed]] HeaderDetails {
  char firstText[13];
  char secondText[13];
  char firstTitle[33];
  char secondTitle[33];
  uint32_t alwaysZero;
  uint32_t interfaceVersion;
};
static_assert(offsetof(HeaderDetails, firstTitle) == 0x1A);
static_assert(offsetof(HeaderDetails, interfaceVersion) == 0x60);

}  // namespace kx9::driver
