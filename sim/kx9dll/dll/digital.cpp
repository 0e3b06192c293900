// The entry points of the simulated KX9DLL for counters, PWM and digital lines.
#include "sim/kx9dll/dll/call.h"

namespace kx9::sim {
namespace {

bool HasPort(const LibraryCard& card, int port) {
  return Require(port == 0 || (port == 1 && card.info.IsTervano()), "no such port");
}

bool HasCounter(const LibraryCard& card, int counter) {
  return Require(counter >= 0 && counter < card.info.counters.count, "no such counter");
}

}  // namespace

extern "C" {

void __stdcall KX9_CT_ClearChannelList(int card) { Enter(__func__, card); }

void __stdcall KX9_Config_CT_Channel(int card, int counter, std::array<int32_t, 9> settings) {
  HasCounter(Enter(__func__, card, counter, ListText(settings.data(), settings.size())), counter);
}

int32_t __stdcall KX9_CT_TriggerChannel(int number, int counter) {
  LibraryCard& card = Enter(__func__, number, counter);
  std::deque<int32_t>& counts = card.counts[counter];
  if (!HasCounter(card, counter) || counts.empty()) return 0;
  const int32_t count = counts.front();
  counts.pop_front();
  return count;
}

void __stdcall KX9_CT_50Hzintern(int card) { Enter(__func__, card); }

void __stdcall KX9_CT1_Preset(int card, int32_t counts) { Enter(__func__, card, counts); }

void __stdcall KX9_CT2_Preset(int card, int32_t counts) { Enter(__func__, card, counts); }

void __stdcall KX9_PBA_on(int card) { Enter(__func__, card); }

void __stdcall KX9_PBA_off(int card) { Enter(__func__, card); }

void __stdcall KX9_TTL_SetDirection(int number, int line, int direction) {
  const LibraryCard& card = Enter(__func__, number, line, direction);
  Require(line >= 0 && line < card.info.ttlLines.count, "no such line");
}

int32_t __stdcall KX9_TTL_GetChannel(int number, int port) {
  const LibraryCard& card = Enter(__func__, number, port);
  return HasPort(card, port) ? card.ports[port] : 0;
}

void __stdcall KX9_TTL_PutChannel(int number, int port, int32_t word) {
  LibraryCard& card = Enter(__func__, number, port, Bits{word});
  if (HasPort(card, port)) card.ports[port] = word;
}

}  // extern "C"
}  // namespace kx9::sim
