// The context that DIAdem hands out with its records and wants back with every service.
#pragma once

#include <cstddef>
#include <cstdint>

namespace kx9::driver {

// What the interrupt-time routines may call. Each function takes the context's id first.
struct HostFunctionTable {
  // Takes the context's interrupt value for the channel at that position.
  void(__stdcall* takeValue)(uint16_t id, uint8_t groupLow, uint8_t groupHigh,
                             int32_t position) noexcept;
  // The tick may go on while the bits `kTickVerdictMask` of the answer are 0.
  int32_t(__stdcall* beginTick)(uint16_t id, void* group) noexcept;
  // A tick of a group whose interrupt work has ended.
  int32_t(__stdcall* idleTick)(uint16_t id, void* group) noexcept;
  // Sets `*isNew` when it has put a new output value into the context's interrupt value.
  void(__stdcall* fetchValue)(uint16_t id, uint32_t channelId, uint16_t channelWord,
                              uint32_t groupId, int32_t position, uint8_t* isNew) noexcept;
};

inline constexpr int32_t kTickVerdictMask = 0x7F;

// One value on its way to or from DIAdem; the channel's kind says which member counts.
union [[gnu::packed]] ValueSlot {
  int32_t integer;
  float single;
  double real;
};

struct [[gnu::packed]] HostContext {
  HostFunctionTable** functions;
  std::byte hostOwned4[4];
  uint16_t id;
  std::byte hostOwnedA[8];
  ValueSlot value;
  int32_t interruptValue;
};
static_assert(offsetof(HostContext, id) == 0x08);
static_assert(offsetof(HostContext, value) == 0x12);
static_assert(offsetof(HostContext, interruptValue) == 0x1A);

}  // namespace kx9::driver
