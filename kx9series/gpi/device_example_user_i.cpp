// The export through which DIAdem fetches, restores and edits the driver's configuration.

#include <windows.h>

#include <cstdint>

#include "common/guard.h"
#include "kx9series/config/channel_types.h"
#include "kx9series/config/configuration_text.h"
#include "kx9series/config/dialog/dialog_command.h"
#include "kx9series/config/opening.h"
#include "kx9series/gpi/serve.h"
#include "kx9series/host/messages.h"

namespace kx9::driver {
namespace {

// These numbers are counted apart from those of DeviceExample, where 0 initializes the boards and
// here writes the text. Number 5 has no name and ends in the default branch.
enum class ConfigurationCommand : uint32_t {
  kWriteText = 0,
  kReadText = 1,
  kShowDialog = 2,
  kAnswerVersions = 3,
  kChannelTypeInfo = 4,
  kOpen = 6,
  kClose = 7,
};

// The list is constant and does not depend on a card or an open configuration, so this command
// needs no data.
void AnswerVersionList() {
  constexpr const char* kVersions[] = {"2.00", "2.01", "4.30"};
  HostAnswerVersions(kVersions);
}

void Dispatch(ConfigurationCommand command, void* data) {
  switch (command) {
    case ConfigurationCommand::kWriteText: return Serve(WriteConfigurationText, data);
    case ConfigurationCommand::kReadText: return Serve(ReadConfigurationText, data);
    case ConfigurationCommand::kShowDialog: return Serve(ShowHardwareDialog, data);
    case ConfigurationCommand::kAnswerVersions: return AnswerVersionList();
    case ConfigurationCommand::kChannelTypeInfo: return Serve(GetChannelTypeInfo, data);
    // Opening and closing ignore the data pointer. They may nest, as OpenConfiguration counts
    // them.
    case ConfigurationCommand::kOpen: return OpenConfiguration();
    case ConfigurationCommand::kClose: return CloseConfiguration();
    default: break;  // DIAdem also sends commands that ask nothing of this driver.
  }
}

}  // namespace

extern "C" void WINAPI DeviceExampleUserI(uint32_t command, void* data) {
  // The number is cast unchecked, which the switch in Dispatch allows for with its default branch.
  Guarded([=] { Dispatch(static_cast<ConfigurationCommand>(command), data); });
}

}  // namespace kx9::driver
