#include "kx9series/config/dialog/board/card_facts.h"

#include <windows.h>

#include <optional>
#include <string>
#include <vector>

#include "common/text.h"
#include "kx9series/card/card_table.h"
#include "kx9series/card/folders.h"
#include "kx9series/card/functions/dsp_parameters.h"
#include "kx9series/card/functions/readout.h"
#include "kx9series/card/startup/card_open.h"
#include "kx9series/card/startup/identification.h"
#include "kx9series/settings/setup_values.h"

namespace kx9::driver {
namespace {

// As "major.minor.release.build"; nothing for a file without version information.
std::optional<std::string> GetFileVersion(const std::string& path) {
  // The size is 0 when there is no version information to read, which leaves the block empty and
  // ends the test below at its first condition.
  std::vector<std::byte> block(GetFileVersionInfoSizeA(path.c_str(), nullptr));
  void* root = nullptr;
  UINT size = 0;
  if (block.empty() || !GetFileVersionInfoA(path.c_str(), 0, block.size(), block.data()) ||
      !VerQueryValueA(block.data(), "\\", &root, &size) || size < sizeof(VS_FIXEDFILEINFO)) {
    return std::nullopt;
  }
  const auto& info = *static_cast<const VS_FIXEDFILEINFO*>(root);
  return Concat(HIWORD(info.dwFileVersionMS), '.', LOWORD(info.dwFileVersionMS), '.',
                HIWORD(info.dwFileVersionLS), '.', LOWORD(info.dwFileVersionLS));
}

}  // namespace

ui::CardFacts GatherCardFacts(int card) {
  // Needs its name: a temporary would be destroyed at the end of this line, before the reads
  // below.
  const CardOpening opening(card);
  ui::CardVersions versions = {
      .library = GetFileVersion(AddInfoFolder() + "KX9SERIES.DLL").value_or("0.0.0.0")};
  if (opening) versions.kernel = GetKernelVersionText(card);
  versions.logic = DspParamRead(card, parameter::kFirmwareRevision).value_or(0) & kDspWordMask;

  TDSP56301_PCIAdapter* adapter = AdapterOf(card);
  return {
      .record = CardInfo(card),
      .digitalExtension = CardSetup(card).dspParameter10,
      .analogExtension = CardSetup(card).amplifierCodes,
      .dmaAvailable = DmaAvailable(card),
      .resources = adapter != nullptr ? adapter->ReadResources() : std::nullopt,
      .versions = versions,
  };
}

}  // namespace kx9::driver
