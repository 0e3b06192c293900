// The export through which DIAdem loads and unloads the driver and asks what it offers.

#include <windows.h>

#include <cstdint>

#include "common/guard.h"
#include "kx9series/card/card_table.h"
#include "kx9series/config/dialog/dialog_command.h"
#include "kx9series/config/opening.h"
#include "kx9series/gpi/variables/catalogue.h"
#include "kx9series/host/messages.h"
#include "kx9series/settings/tables.h"

namespace kx9::driver {
namespace {

enum class CallBackCode : uint32_t {
  kLoad = 0x10,
  kUnload = 0x11,
  kDescribe = 0x20,
  kNameItem = 0x30,
  kDescribeItem = 0x40,
};

void LoadDriver() {
  RegisterMessageFile();
  ResetConfigurationOpenCount();
  InitLoadDefaults();
  CreateHardwareDialog();
}

// Gives back what `LoadDriver` set up, the message file and the dialog, and closes the cards last.
void UnloadDriver() {
  ReleaseMessageFile();
  DestroyHardwareDialog();
  CloseAllCards();
}

// The code decides which record `data` points to, so a new code needs a cast that matches what
// DIAdem passes. The describing codes do nothing when it is null, and `index` counts only for the
// two item codes. A value outside the enumeration matches no case and is ignored.
void Dispatch(CallBackCode code, uint32_t index, void* data) {
  switch (code) {
    case CallBackCode::kLoad: return LoadDriver();
    case CallBackCode::kUnload: return UnloadDriver();
    case CallBackCode::kDescribe:
      if (data) DescribeDriver(*static_cast<DriverDescriptionRecord*>(data), CatalogueItemCount());
      return;
    case CallBackCode::kNameItem:
      if (data) NameCatalogueItem(index, *static_cast<CatalogueItem*>(data));
      return;
    case CallBackCode::kDescribeItem:
      if (data) DescribeCatalogueItem(index, data);
      return;
  }
}

}  // namespace

extern "C" int32_t WINAPI GPICallBack(int32_t /*reserved*/, uint32_t code, uint32_t index,
                                      void* data) {
  Guarded([=] { Dispatch(static_cast<CallBackCode>(code), index, data); });
  // The answer is 1 for an unknown code or a null `data` too, so it does not tell whether anything
  // was done.
  return 1;
}

}  // namespace kx9::driver
