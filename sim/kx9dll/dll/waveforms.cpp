// The waveform entry points of the simulated KX9DLL. The shape of a waveform is the library's own
// affair, so each is a ramp that tells its output: 10000 times the output's number, counting up.
#include <algorithm>
#include <numeric>

#include "sim/kx9dll/dll/call.h"

namespace kx9::sim {
namespace {

int32_t* NewBuffer(int32_t words) {
  if (State().buffersLeft == 0) return nullptr;
  --State().buffersLeft;
  int32_t* buffer = new int32_t[words];
  State().buffers.insert(buffer);
  return buffer;
}

int32_t* Ramp(int32_t length, int output) {
  int32_t* buffer = NewBuffer(length);
  if (buffer != nullptr) std::iota(buffer, buffer + length, 10000 * output);
  return buffer;
}

bool IsOurs(int32_t* buffer) { return Require(State().buffers.contains(buffer), "no such buffer"); }

}  // namespace

extern "C" {

int32_t* __stdcall Sinus(float amplitude, float offset, float phase, int frequency, int length,
                         int output, int bits) {
  Log(__func__, amplitude, offset, phase, frequency, length, output, bits);
  return Ramp(length, output);
}

int32_t* __stdcall Rechteck(float amplitude, float offset, int frequency, int length, int output,
                            int bits) {
  Log(__func__, amplitude, offset, frequency, length, output, bits);
  return Ramp(length, output);
}

int32_t* __stdcall Dreieck(float amplitude, float offset, int frequency, int length, int output,
                           int bits) {
  Log(__func__, amplitude, offset, frequency, length, output, bits);
  return Ramp(length, output);
}

int32_t* __stdcall Saegezahn(float amplitude, float offset, int frequency, int length, int output,
                             int bits) {
  Log(__func__, amplitude, offset, frequency, length, output, bits);
  return Ramp(length, output);
}

int32_t* __stdcall Impuls(float amplitude, int width, int frequency, int length, int output,
                          int bits) {
  Log(__func__, amplitude, width, frequency, length, output, bits);
  return Ramp(length, output);
}

int32_t* __stdcall Rauschen(float amplitude, int length, int output, int bits) {
  Log(__func__, amplitude, length, output, bits);
  return Ramp(length, output);
}

int32_t* __stdcall Mix_Functions_DLL(int count, int32_t* const* waveforms, int32_t* words) {
  Log(__func__, count, *words);
  if (!Require(count > 0, "nothing to mix") || !std::all_of(waveforms, waveforms + count, IsOurs)) {
    return nullptr;
  }
  int32_t* mix = NewBuffer(*words);
  for (int32_t i = 0; mix != nullptr && i < *words; ++i) mix[i] = waveforms[i % count][i / count];
  return mix;
}

void __stdcall FreePointer(int32_t* buffer) {
  Log(__func__);
  if (!IsOurs(buffer)) return;
  State().buffers.erase(buffer);
  delete[] buffer;
}

}  // extern "C"
}  // namespace kx9::sim
