#include "blockdialogs/card/flash_record.h"

#include "common/text.h"

namespace kx9::dialogs {

CardInfoRecord DecodeFlashRecord(const FlashInfoImage& image) {
  CardInfoRecord info{DecodeFlashHead(image)};
  info.modelName.Assign(TrimTrailingBlanks(info.modelName.View()));

  FlashImageReader reader(image, kFlashTailOffset);
  for (size_t i = 0; i < 96; ++i) info.opaque3628[i] = reader.GetBigEndian24();
  for (size_t i = 0; i < 16; ++i) info.opaque4036[i] = reader.GetBigEndian24();
  reader.GetBytes(info.opaque4100);
  info.opaque4276 = reader.GetBigEndian24();
  for (size_t i = 0; i < 1024; ++i) info.opaque4280[i] = reader.GetBigEndian24();
  return info;
}

}  // namespace kx9::dialogs
