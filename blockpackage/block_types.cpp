/*
 * Holds the table of block types and answers the host's questions from it. A type id is first
 * looked up with TypeOf, and the entry found, or an empty one, then supplies the texts, the icon
 * and the function that creates the block. Texts and icons go back as addresses or handles inside
 * an integer.
 */
#include "blockpackage/block_types.h"

#include <algorithm>

#include "blockpackage/input/input_block.h"
#include "blockpackage/output/output_block.h"
#include "blockpackage/resource_ids.h"
#include "common/short_string.h"
#include "common/win32/modules.h"

namespace kx9::blocks {
namespace {

// The defaults form the entry for an unknown id: empty texts, no icon and no way to create a
// block.
struct BlockType {
  BlockTypeId id;
  const char* longName = "";
  const char* shortName = "";
  const char* defaultConnectors = "";
  int icon = 0;
  std::unique_ptr<CBlock> (*create)() = nullptr;
};

// Gives the constructors of different block classes one function type, so that the table can hold
// them.
template <typename Block>
std::unique_ptr<CBlock> Create() {
  return std::make_unique<Block>();
}

constexpr BlockType kBlockTypes[] = {
    {BlockTypeId::kInput, "Datenerfassung", "Eingabe", "E1,E2,;A1,", IDI_INPUT_BLOCK,
     Create<CUser1>},
    {BlockTypeId::kOutput, "Datenausgabe", "Ausgabe", "E1,;A1,", IDI_OUTPUT_BLOCK, Create<CUser3>},
};

// A type that is not ours has empty texts, which the host can safely read.
BlockType TypeOf(BlockTypeId id) {
  const auto type = std::ranges::find(kBlockTypes, id, &BlockType::id);
  return type == std::end(kBlockTypes) ? BlockType{id} : *type;
}

// The host may write into the text, so it gets a copy.
char* ConnectorsText(const BlockType& type, const CBlock* block) {
  // Static, so the address stays valid after the return; the next question for connectors
  // overwrites the text.
  static char text[128];
  SetFieldText(text, block != nullptr ? block->GetConnectors() : type.defaultConnectors);
  return text;
}

// A type without an icon gets the one loaded last, or null if none was loaded yet.
HICON Icon(const BlockType& type) {
  static HICON lastLoaded = nullptr;
  if (type.icon != 0) lastLoaded = LoadIconA(ThisModule(), MAKEINTRESOURCEA(type.icon));
  return lastLoaded;
}

}  // namespace

std::unique_ptr<CBlock> CreateBlock(BlockTypeId id) {
  const BlockType type = TypeOf(id);
  return type.create != nullptr ? type.create() : nullptr;
}

// The type count does not depend on `id`, and a given block's own connectors take precedence over
// the type's. A code outside the enumeration falls through the switch and yields kNoInfo.
intptr_t DescribeBlockType(BlockTypeId id, InfoCode code, const CBlock* block) {
  const BlockType type = TypeOf(id);
  switch (code) {
    case InfoCode::kTypeCount: return std::size(kBlockTypes);
    case InfoCode::kLongName: return reinterpret_cast<intptr_t>(type.longName);
    case InfoCode::kShortName: return reinterpret_cast<intptr_t>(type.shortName);
    case InfoCode::kConnectors: return reinterpret_cast<intptr_t>(ConnectorsText(type, block));
    case InfoCode::kFirstConstant: return 404;
    case InfoCode::kSecondConstant: return 1;
    case InfoCode::kIcon: return reinterpret_cast<intptr_t>(Icon(type));
  }
  return kNoInfo;
}

}  // namespace kx9::blocks
