// The lists and switches that the hardware dialog shows and the rest of the driver reads too.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kx9::driver {

// The only item of the board list when there is no card.
inline constexpr std::string_view kUninstalledBoardName = "Uninstalled KX9PCI-Device";

struct NamedChannel {
  std::string name;
  int32_t number;
};

// The defaults are those of a dialog that has just been created.
struct DialogModel {
  std::vector<std::string> boardNames;       // `BoardHandle`; the position is the board's number.
  std::vector<NamedChannel> channelNameMap;  // The input channels of the group being edited.

  // Of the board that was listed or shown last.
  std::vector<std::string> adWidths;  // `ComboBox21`
  std::vector<std::string> daWidths;  // `ComboBox22`
  std::string kernelVersionText;      // In the status bar.

  bool interruptMeasurement = false;  // `InterMasCheckBox`
  bool initDac = true;                // `InitDAC`
};

DialogModel& HardwareDialogModel();

// Failing an exact name, the first board whose name begins alike; failing that, board 0.
int FindBoardIndex(std::string_view name);

bool IsBoardUninstalled(int board);

// Failing an exact name, the first channel whose item contains the name; failing that, channel 0.
int32_t FindChannelByName(std::string_view name);

}  // namespace kx9::driver
