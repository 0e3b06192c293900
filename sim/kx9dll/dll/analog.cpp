// The entry points of the simulated KX9DLL for the analog inputs and outputs.
#include <algorithm>

#include "sim/kx9dll/dll/call.h"

namespace kx9::sim {

using StatusRecord = std::array<int32_t, 21>;

namespace {

int32_t WaitingScans(const LibraryCard& card) {
  if (!card.inputRuns || card.inputChannels == 0) return 0;
  return (card.inputCodes.size() - card.inputCodesRead) / card.inputChannels;
}

void Deliver(LibraryCard& card, int32_t* codes, int32_t scans) {
  if (!Require(scans >= 0 && scans <= WaitingScans(card), "not that many scans")) return;
  const size_t count = scans * card.inputChannels;
  std::copy_n(card.inputCodes.data() + card.inputCodesRead, count, codes);
  card.inputCodesRead += count;
}

}  // namespace

extern "C" {

void __stdcall KX9_ConfigureADC(int card, int width) { Enter(__func__, card, width); }

void __stdcall KX9_SetDifferenz(int card, int differential) { Enter(__func__, card, differential); }

void __stdcall KX9_AD_ClearChannelList(int number) {
  LibraryCard& card = Enter(__func__, number);
  card.inputChannels = 0;
  card.fftChannels = 0;
}

void __stdcall KX9_AD_AddChannelList(int card, const int32_t* descriptor, int oversampling,
                                     int gain, int range) {
  ++Enter(__func__, card, DescriptorText(descriptor), oversampling, gain, range).inputChannels;
}

void __stdcall KX9_AD_Y_AddChannelList(int number, const int32_t* descriptor, int oversampling,
                                       int gain, int range) {
  LibraryCard& card =
      Enter(__func__, number, DescriptorText(descriptor), oversampling, gain, range);
  if (Require(card.info.HasExtension(kDualConverterExtension), "no second converter")) {
    ++card.inputChannels;
  }
}

void __stdcall KX9_AD_SetFreq(int card, double rate, int listed) {
  Enter(__func__, card, rate, listed);
}

void __stdcall KX9_AD_EnableBusmaster(int card) { Require(Enter(__func__, card).canDma, "no DMA"); }

void __stdcall KX9_AD_Start(int card) { Enter(__func__, card).inputRuns = true; }

void __stdcall KX9_AD_Stop(int card) { Enter(__func__, card).inputRuns = false; }

StatusRecord __stdcall KX9_AD_GetStatus(int number) {
  const LibraryCard& card = Enter(__func__, number);
  StatusRecord status{card.statusIsValid, WaitingScans(card)};
  status[14] = card.inputRuns;
  status[15] = card.overflow;
  return status;
}

void __stdcall KX9_AD_GetData(int number, int32_t* codes, int32_t* scans) {
  LibraryCard& card = Enter(__func__, number, *scans);
  *scans = std::min(*scans, card.mostScansPerRead.value_or(INT32_MAX));
  Deliver(card, codes, *scans);
}

void __stdcall KX9_AD_GetData_DMA(int number, int32_t* codes, int32_t scans) {
  LibraryCard& card = Enter(__func__, number, scans);
  if (Require(card.canDma, "no DMA")) Deliver(card, codes, scans);
}

void __stdcall KX9_ConfigureDAC(int card, int width) { Enter(__func__, card, width); }

void __stdcall KX9_DA_ClearChannelList(int card) { Enter(__func__, card).outputChannels = 0; }

void __stdcall KX9_DA_AddChannelList(int card, const int32_t* descriptor, int last) {
  ++Enter(__func__, card, DescriptorText(descriptor), last).outputChannels;
}

void __stdcall KX9_DA_SetFreq(int card, int32_t rate, int listed) {
  Enter(__func__, card, rate, listed);
}

void __stdcall KX9_DA_Start(int card) { Enter(__func__, card); }

void __stdcall KX9_DA_Stop(int card) { Enter(__func__, card); }

StatusRecord __stdcall KX9_DA_GetStatus(int card, int useMask, int32_t mask) {
  return {1, static_cast<int32_t>(Enter(__func__, card, useMask, mask).freeOutputFrames)};
}

// The status word that it answers is the number of codes that the card has had in all.
void __stdcall KX9_DA_PutData(int number, const int32_t* codes, int32_t frames, int channels,
                              int32_t* words, int32_t* status) {
  LibraryCard& card = Enter(__func__, number, frames, channels, *words);
  if (Require(channels <= card.outputChannels, "more channels than listed") &&
      Require(static_cast<uint32_t>(frames) <= card.freeOutputFrames, "no room on the card") &&
      Require(frames * channels <= *words, "buffer too short")) {
    card.outputCodes.insert(card.outputCodes.end(), codes, codes + frames * channels);
  }
  *status = card.outputCodes.size();
}

void __stdcall KX9_DA_TriggerChannel(int card, int output, int32_t code) {
  Enter(__func__, card, output, Bits{code});
}

}  // extern "C"
}  // namespace kx9::sim
