// The handle types by which DIAdem names the kind of a channel.
#pragma once

#include <string_view>

#include "kx9series/host/groups.h"

namespace kx9::driver {

inline constexpr std::string_view kInputHandleNames[] = {
    "Analog_In",       "Digital_In_Bit", "Digital_In_Byte",
    "Digital_In_Word", "Counter_In",     "HS_Counter_In",
};

inline constexpr std::string_view kOutputHandleNames[] = {
    "Analog_Out",      "Digital_Out_Bit", "Digital_Out_Byte", "Digital_Out_Word", "PWM_Out",
    "Analog_Function", "Relais_Out",      "Freq_Change",      "OnlineOutput",
};

inline constexpr int kInputHandleCount = std::size(kInputHandleNames);

constexpr InputKind InputKindOfHandle(int index) { return static_cast<InputKind>(index + 1); }
constexpr OutputKind OutputKindOfHandle(int index) { return static_cast<OutputKind>(index + 1); }

consteval std::string_view HandleName(InputKind kind) {
  return kInputHandleNames[static_cast<int>(kind) - 1];
}
consteval std::string_view HandleName(OutputKind kind) {
  return kOutputHandleNames[static_cast<int>(kind) - 1];
}

// A name's position in its list, whatever its letter case. An unknown name counts as the first.
int InputHandleIndex(std::string_view name);
int OutputHandleIndex(std::string_view name);

inline InputKind InputKindOfHandle(std::string_view name) {
  return InputKindOfHandle(InputHandleIndex(name));
}
inline OutputKind OutputKindOfHandle(std::string_view name) {
  return OutputKindOfHandle(OutputHandleIndex(name));
}

}  // namespace kx9::driver
