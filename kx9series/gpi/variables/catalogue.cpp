/*
 * Lists what scripts may use in two steps: DIAdem first asks for an item's name by number, then
 * for its details by the key it got with the name. Numbers run through the header, the variables
 * and the commands in that order. A key holds the item's kind and its index within its own table,
 * so the details are found without the number. Command parameters take their types from the
 * variables of the same name.
 */
#include "kx9series/gpi/variables/catalogue.h"

#include <algorithm>
#include <string_view>

#include "common/bits.h"
#include "common/short_string.h"
#include "kx9series/gpi/variables/variable_table.h"
#include "kx9series/host/messages.h"

namespace kx9::driver {
namespace {

constexpr uint32_t kHeaderItem = 1;
// Its upper half is 0, which is no item kind, so DescribeCatalogueItem reaches the header through
// its default case.
constexpr uint32_t kHeaderKey = 1;
constexpr uint32_t kCatalogueVersion = 201;

// Every other key is made of these two.
constexpr BitField kKeyKind{.shift = 16, .width = 16};
// The variable at index 5 has kind 0x10 and so gets the key 0x00100005.
constexpr BitField kKeyIndex{.shift = 0, .width = 16};

// A command has the name of its export. Each of its parameters is one of the variables.
struct DriverCommand {
  std::string_view name;
  std::initializer_list<std::string_view> parameters;
};

// Each parameter name must match a variable's name exactly, and CommandDetails has room for ten
// parameters.
const DriverCommand kDriverCommandTable[] = {
    {"SetAnalogOut", {"Karte", "Kanal", "Volt"}},
    {"SetDigitalOut", {"Karte", "Kanal", "Pegel"}},
    {"SetPWMOut", {"Karte", "Kanal", "BaseFreq", "Verhaeltnis"}},
    {"CalibrateDA", {"Karte", "DAKanal", "ADKanal"}},
};

void NameItem(CatalogueItem& item, std::string_view name, CatalogueKind kind, size_t index) {
  SetFieldText(item.name, name);
  item.kind = kind;
  item.key = kKeyKind.With(index, static_cast<int32_t>(kind));
}

// A parameter variable gets counts of 0 and 0, a card variable 4 and 0, a channel variable 4 and
// 64.
void DescribeVariable(const DriverVariable& variable, VariableDetails& details) {
  details.type = variable.range.type;
  details.cardCount = variable.scope == VariableScope::kParameter ? 0 : kHostCardCount;
  details.channelCount = variable.scope == VariableScope::kChannel ? kVariableChannels : 0;
  SetFieldText(details.text, "");
  SetFieldText(details.handler, "fVariableDo");
}

void DescribeCommand(const DriverCommand& command, CommandDetails& details) {
  SetFieldText(details.text, "");
  SetFieldText(details.handler, command.name);
  details.alwaysZero = 0;
  details.parameterCount = command.parameters.size();
  for (size_t position = 0; const std::string_view name : command.parameters) {
    CommandParameter& parameter = details.parameters[position++];
    SetFieldText(parameter.name, name);
    // Relies on the name being in the variable table, as the entry found is used directly. "Volt"
    // yields a double, "Karte" an integer.
    parameter.type =
        std::ranges::find(DriverVariableTable(), name, &DriverVariable::name)->range.type;
  }
}

void DescribeHeader(HeaderDetails& details) {
  SetFieldText(details.firstText, "");
  SetFieldText(details.secondText, "");
  HostFetchText(MessageFileText::kCatalogueTitles, 0, details.firstTitle);
  HostFetchText(MessageFileText::kCatalogueTitles, 1, details.secondTitle);
  details.alwaysZero = 0;
  details.interfaceVersion = kCatalogueVersion;
}

}  // namespace

uint32_t CatalogueItemCount() {
  return kHeaderItem + DriverVariableTable().size() + std::size(kDriverCommandTable);
}

void NameCatalogueItem(uint32_t number, CatalogueItem& item) {
  if (number < kHeaderItem || number > CatalogueItemCount()) return;
  if (number == kHeaderItem) {
    HostFetchText(MessageFileText::kCatalogueName, kWholeText, item.name);
    item.kind = CatalogueKind::kHeader;
    item.key = kHeaderKey;
    return;
  }
  const auto variables = DriverVariableTable();
  // Item 2 is the variable at index 0. The check above keeps this subtraction from wrapping below
  // zero.
  const size_t index = number - kHeaderItem - 1;
  if (index < variables.size()) {
    NameItem(item, variables[index].name, CatalogueKind::kVariable, index);
  } else {
    const size_t command = index - variables.size();
    NameItem(item, kDriverCommandTable[command].name, CatalogueKind::kCommand, command);
  }
}

void DescribeCatalogueItem(uint32_t key, void* details) {
  const auto variables = DriverVariableTable();
  const size_t index = kKeyIndex.Of(key);
  switch (static_cast<CatalogueKind>(kKeyKind.Of(key))) {
    case CatalogueKind::kVariable:
      // An index past the table leaves the caller's record untouched.
      if (index >= variables.size()) return;
      return DescribeVariable(variables[index], *static_cast<VariableDetails*>(details));
    case CatalogueKind::kCommand:
      if (index >= std::size(kDriverCommandTable)) return;
      return DescribeCommand(kDriverCommandTable[index], *static_cast<CommandDetails*>(details));
    default: return DescribeHeader(*static_cast<HeaderDetails*>(details));
  }
}

}  // namespace kx9::driver
