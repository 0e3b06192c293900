// The exports. No error crosses them: the dialogs tell the user themselves.
#include <memory>

#include "blockdialogs/card_info.h"
#include "blockdialogs/input/configure_input.h"
#include "blockdialogs/output/configure_output.h"
#include "common/block_records/dialog_exports.h"
#include "common/guard.h"

namespace {

template <typename Dialog, typename Record>
int32_t Configure(Record* record) {
  kx9::Guarded([&] {
    // A dialog holds a copy of the record, which is too much to ask of the host's stack.
    if (record != nullptr) std::make_unique<Dialog>(*record)->ShowModal();
  });
  return 1;
}

}  // namespace

int32_t __stdcall ShowInput(kx9::InputSignalDefinition* record) {
  return Configure<kx9::dialogs::TConfigureInput>(record);
}

int32_t __stdcall ShowOutput(kx9::OutputSignalDefinition* record) {
  return Configure<kx9::dialogs::TConfigureOutput>(record);
}

int32_t __stdcall ShowInfo(int32_t card) {
  kx9::Guarded([&] { kx9::dialogs::ShowCardInfo(card); });
  return 0;
}
