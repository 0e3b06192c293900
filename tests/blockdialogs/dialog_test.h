// The fixture of the block dialogs' tests, which go through the exports of the DLL that ships.
#pragma once

#include <gmock/gmock.h>

#include <cstring>
#include <string>
#include <vector>

#include "common/block_records/dialog_exports.h"
#include "common/number_text.h"
#include "common/text.h"
#include "sim/user/user.h"
#include "sim/windows/loaded_dll.h"
#include "sim/windows/paths.h"
#include "tests/support/machine_test.h"

namespace kx9::sim {

using Texts = std::vector<std::string>;

inline constexpr char kOk[] = "Button2";
inline constexpr char kCancel[] = "Button1";

inline std::string ButtonOf(int channel) { return Concat("SpeedButton", channel + 1); }

// The first click shows a channel, the second selects it.
inline void ClickTwice(Window& dialog, int channel) {
  dialog.Click(ButtonOf(channel));
  dialog.Click(ButtonOf(channel));
}

inline int EnabledButtons(const Window& dialog, int count) {
  int enabled = 0;
  for (int channel = 0; channel < count; ++channel) enabled += dialog.Enabled(ButtonOf(channel));
  return enabled;
}

// A number's text with the decimal separator of this Windows.
inline std::string Decimal(std::string text) {
  std::ranges::replace(text, '.', DecimalSeparator());
  return text;
}

// The records are a file format, so the tests go by offsets and not by the names of fields.
template <typename Value>
void Put(auto& record, size_t offset, Value value) {
  std::memcpy(reinterpret_cast<char*>(&record) + offset, &value, sizeof value);
}

// The offsets of the 32-bit words in which two records differ.
template <typename Record>
std::vector<size_t> Differences(const Record& left, const Record& right) {
  std::vector<size_t> offsets;
  for (size_t offset = 0; offset < sizeof(Record); offset += 4) {
    if (std::memcmp(reinterpret_cast<const char*>(&left) + offset,
                    reinterpret_cast<const char*>(&right) + offset, 4) != 0) {
      offsets.push_back(offset);
    }
  }
  return offsets;
}

class DialogTest : public MachineTest {
 protected:
  // No dialog keeps a card open while it waits for the user, or afterwards.
  void Use(const std::function<void()>& open, const Script& script) {
    Operate(open, [&](Window& dialog) {
      EXPECT_EQ(machine.driver.OpenHandles(), 0u);
      script(dialog);
    });
    EXPECT_EQ(machine.driver.OpenHandles(), 0u);
  }

  void Edit(InputSignalDefinition& record, const Script& script) {
    Use([&] { EXPECT_EQ(dll.Export<decltype(ShowInput)>(1)(&record), 1); }, script);
  }
  void Edit(OutputSignalDefinition& record, const Script& script) {
    Use([&] { EXPECT_EQ(dll.Export<decltype(ShowOutput)>(2)(&record), 1); }, script);
  }

  // Both press the button after the script.
  void Confirm(
      auto& record, const Script& script = [](Window&) {}) {
    Edit(record, [&](Window& dialog) {
      script(dialog);
      dialog.Click(kOk);
    });
  }
  void Look(auto& record, const Script& script) {
    Edit(record, [&](Window& dialog) {
      script(dialog);
      dialog.Click(kCancel);
    });
  }

  Texts TakeBoxes() { return machine.messageBoxes.TakeTexts(); }

  LoadedDll dll{ShippedPath("KX9_DEFS.DLL")};
};

}  // namespace kx9::sim
