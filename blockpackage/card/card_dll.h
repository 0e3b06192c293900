// The binding of KX9DLL, the outside library through which the package reaches the cards.
#pragma once

#include <cstdint>
#include <utility>

#include "blockpackage/card/card_dll_records.h"
#include "common/block_records/signal_definition.h"
#include "common/filter_design/online_filter.h"
#include "common/win32/library.h"

namespace kx9::blocks {

// Declared without a body, because just the specialisation for function types is used. It splits a
// signature such as int32_t(int card) into the result and the arguments.
template <typename Signature>
class EntryPoint;

// An entry point that is not bound does nothing and answers zero.
template <typename Result, typename... Arguments>
class EntryPoint<Result(Arguments...)> {
 public:
  // Not explicit, so that a member can be initialised with `= Find(...)`. The cast checks nothing:
  // the signature written at the member must match the library's function exactly.
  EntryPoint(void* address) : function_(reinterpret_cast<decltype(function_)>(address)) {}

  // Result() also works for void, so one line serves every signature. A record type comes back
  // value-initialised. Buffers passed by pointer are left untouched when nothing is bound, so a
  // caller that reads them afterwards has to set them beforehand.
  Result operator()(Arguments... arguments) const {
    return function_ != nullptr ? function_(arguments...) : Result();
  }

 private:
  // The calling convention is part of the contract. In 32-bit code the called function removes the
  // arguments from the stack, so a wrong argument list would unbalance it.
  Result(__stdcall* function_)(Arguments...);
};

// The entry points that we call, under their names less the prefix "KX9_".
class CardFunctions {
  // These come first because the entry points are initialised with their help.
  Library library_;
  // One missing name clears this, and nothing sets it again. BindCardDll then discards the whole
  // set instead of working with a part of it.
  bool isComplete_ = true;

  // Runs once for each entry point below, as the members are initialised in the order of their
  // declaration. A new entry point needs just its member line to be looked up and counted for
  // completeness.
  void* Find(const char* name);

 public:
  using AddInputChannel = void(int card, const ChannelDescriptor* descriptor, int32_t oversampling,
                               int32_t gain, int32_t range);
  using PlainWaveform = void*(float amplitude, float offset, int32_t frequency, WaveformArguments);

  // Runs the same lookups on an empty library. UnbindCardDll assigns such a set to drop the bound
  // one.
  CardFunctions() = default;
  // The set takes over the library, so the addresses and the library they point into are kept and
  // replaced together.
  explicit CardFunctions(Library library) : library_(std::move(library)) {}

  // BindCardDll asks this of a local set first, so the set in use is replaced just when every name
  // was found.
  bool IsComplete() const { return isComplete_; }

  // Card and kernel.
  EntryPoint<int32_t(int card)> CreateSimpleHandle = Find("KX9_CreateSimpleHandle");
  // The counterpart of CreateSimpleHandle; OpenCard calls it in its destructor.
  EntryPoint<void(int card)> CloseSimpleHandle = Find("KX9_CloseSimpleHandle");
  EntryPoint<void()> CloseHandle = Find("KX9_CloseHandle");
  EntryPoint<void(int card)> SwitchCard = Find("KX9_SwitchCard");
  EntryPoint<int32_t(int card)> GetLoadedFlag = Find("KX9_GetLoadedFlag");
  EntryPoint<void(int card)> LoadDSPBuffer = Find("KX9_LoadDSPBuffer");
  EntryPoint<void(int card, const char* kernelPath)> DLL_PutGrafikZPCIFile =
      Find("KX9_DLL_PutGrafikZPCIFile");
  EntryPoint<LibraryCardInfo(int card)> ReadNewFlash = Find("KX9_ReadNewFlash");
  // Looked up without the prefix, as are the waveform functions below. The text given to Find must
  // be the exported name, letter for letter.
  EntryPoint<int32_t(int card)> IsDMAPossible = Find("IsDMAPossible");
  EntryPoint<int32_t(int card, int number)> Read_SW_Register = Find("KX9_Read_SW_Register");
  EntryPoint<void(int card, int number, int32_t value)> Write_SW_Register =
      Find("KX9_Write_SW_Register");
  EntryPoint<void(int card, int first, int second, int third)> SetLED = Find("KX9_SetLED");
  EntryPoint<void(int card)> SetMerkerFlag = Find("KX9_SetMerkerFlag");
  EntryPoint<int32_t(int card)> GetMerkerFlag = Find("KX9_GetMerkerFlag");
  EntryPoint<void(int card)> ClearMerkerFlag = Find("KX9_ClearMerkerFlag");
  EntryPoint<void(int card)> ConfigMeasure = Find("KX9_ConfigMeasure");
  EntryPoint<void(int card, SignalEdge edge, int isTervano)> SetTriggerflanke =
      Find("KX9_SetTriggerflanke");
  EntryPoint<void(int card, int start, int clock, int input, int output, int zero)> Start_Extern =
      Find("KX9_Start_Extern");

  // Analog input.
  EntryPoint<void(int card, ConverterResolution width)> ConfigureADC = Find("KX9_ConfigureADC");
  EntryPoint<void(int card, int differential)> SetDifferenz = Find("KX9_SetDifferenz");
  EntryPoint<void(int card)> AD_ClearChannelList = Find("KX9_AD_ClearChannelList");
  // Shares its signature with AD_Y_AddChannelList, so the compiler cannot notice when one is
  // called in place of the other.
  EntryPoint<AddInputChannel> AD_AddChannelList = Find("KX9_AD_AddChannelList");
  EntryPoint<AddInputChannel> AD_Y_AddChannelList = Find("KX9_AD_Y_AddChannelList");
  // The input rate is a double but the output rate in DA_SetFreq is an int32_t: a rate of 1000.9
  // passed there arrives as 1000.
  EntryPoint<void(int card, double rate, int isClassicModel)> AD_SetFreq = Find("KX9_AD_SetFreq");
  EntryPoint<void(int card)> AD_Start = Find("KX9_AD_Start");
  EntryPoint<void(int card)> AD_Stop = Find("KX9_AD_Stop");
  EntryPoint<InputStatus(int card)> AD_GetStatus = Find("KX9_AD_GetStatus");
  EntryPoint<void(int card, int32_t* codes, int32_t* scans)> AD_GetData = Find("KX9_AD_GetData");
  // Takes the number of scans by value, where AD_GetData takes a pointer to it.
  EntryPoint<void(int card, int32_t* codes, int32_t scans)> AD_GetData_DMA =
      Find("KX9_AD_GetData_DMA");
  EntryPoint<void(int card)> AD_EnableBusmaster = Find("KX9_AD_EnableBusmaster");

  // Analog output.
  EntryPoint<void(int card, int is16Bit)> ConfigureDAC = Find("KX9_ConfigureDAC");
  EntryPoint<void(int card)> DA_ClearChannelList = Find("KX9_DA_ClearChannelList");
  EntryPoint<void(int card, const ChannelDescriptor* descriptor, int zero)> DA_AddChannelList =
      Find("KX9_DA_AddChannelList");
  EntryPoint<void(int card, int32_t rate, int isClassicModel)> DA_SetFreq = Find("KX9_DA_SetFreq");
  EntryPoint<void(int card)> DA_Start = Find("KX9_DA_Start");
  EntryPoint<void(int card)> DA_Stop = Find("KX9_DA_Stop");
  EntryPoint<void(int card, const void* codes, int32_t frames, int channels, int32_t* words,
                  int32_t* status)>
      DA_PutData = Find("KX9_DA_PutData");
  EntryPoint<OutputStatus(int card, int useMask, int32_t mask)> DA_GetStatus =
      Find("KX9_DA_GetStatus");
  EntryPoint<void(int card, int output, int32_t code)> DA_TriggerChannel =
      Find("KX9_DA_TriggerChannel");

  // Counters, PWM and digital lines.
  EntryPoint<void(int card)> CT_ClearChannelList = Find("KX9_CT_ClearChannelList");
  // CounterArguments is passed by value, as are the other argument records here. The order, types
  // and size of its fields therefore belong to the call and cannot be changed on this side alone.
  EntryPoint<void(int card, CounterArguments)> Config_CT_Channel = Find("KX9_Config_CT_Channel");
  EntryPoint<int32_t(int card, int counter)> CT_TriggerChannel = Find("KX9_CT_TriggerChannel");
  EntryPoint<void(int card)> CT_50Hzintern = Find("KX9_CT_50Hzintern");
  EntryPoint<void(int card, int32_t period)> CT1_Preset = Find("KX9_CT1_Preset");
  EntryPoint<void(int card, int32_t pulse)> CT2_Preset = Find("KX9_CT2_Preset");
  EntryPoint<void(int card)> PBA_on = Find("KX9_PBA_on");
  EntryPoint<void(int card)> PBA_off = Find("KX9_PBA_off");
  EntryPoint<void(int card, int line, LineDirection)> TTL_SetDirection =
      Find("KX9_TTL_SetDirection");
  EntryPoint<int32_t(int card, int port)> TTL_GetChannel = Find("KX9_TTL_GetChannel");
  EntryPoint<void(int card, int port, int32_t word)> TTL_PutChannel = Find("KX9_TTL_PutChannel");

  // Online lists.
  EntryPoint<void(int card)> BeginOnlineList = Find("KX9_BeginOnlineList");
  EntryPoint<void(int card)> TerminateOnlineList = Find("KX9_TerminateOnlineList");
  // Start and stop have the same type, so swapping them would compile; the start trigger comes
  // first.
  EntryPoint<void(int card, TriggerArguments start, TriggerArguments stop)> SetTriggerEntry =
      Find("KX9_SetTriggerEntry");
  EntryPoint<void(int card, StartStopArguments)> SetStartStoptrigger =
      Find("KX9_SetStartStoptrigger");
  EntryPoint<void(int card, OnlineFilterKind, const int32_t* words, int order, OnlineId*)>
      SetFilterList = Find("KX9_SetFilterList");
  EntryPoint<void(int card, PidArguments)> SetPIDEntry = Find("KX9_SetPIDEntry");
  // Takes a pointer to an OnlineId, as SetFilterList does, whereas SetPWMEntry and
  // SetKennlinienEntry return one. With nothing bound, the OnlineId pointed to keeps its old
  // value.
  EntryPoint<void(int card, int output, int one, OnlineId*)> SetOnlineDA = Find("KX9_SetOnlineDA");
  EntryPoint<OnlineId(int card, PwmArguments)> SetPWMEntry = Find("KX9_SetPWMEntry");
  EntryPoint<OnlineId(int card, int length, const int32_t* codes)> SetKennlinienEntry =
      Find("KX9_SetKennlinienEntry");
  EntryPoint<void(int card, int points)> FFT_SetPoints = Find("KX9_FFT_SetPoints");
  EntryPoint<void(int card, FftArguments)> FFT_AddChannelList = Find("KX9_FFT_AddChannelList");
  EntryPoint<int32_t(int card, int position)> FFT_GetStatus = Find("KX9_FFT_GetStatus");
  EntryPoint<void(int card, int position, int32_t* lines, int32_t spectra)> FFT_GetData =
      Find("KX9_FFT_GetData");

  // Waveforms. What these answer goes back through `FreePointer`.
  EntryPoint<void*(float amplitude, float offset, float phase, int32_t frequency,
                   WaveformArguments)>
      Sinus = Find("Sinus");
  // These three share one signature. Sinus differs by a phase before the frequency, and Impuls has
  // an integer width where these have the offset.
  EntryPoint<PlainWaveform> Rechteck = Find("Rechteck");
  EntryPoint<PlainWaveform> Dreieck = Find("Dreieck");
  EntryPoint<PlainWaveform> Saegezahn = Find("Saegezahn");
  EntryPoint<void*(float amplitude, int32_t width, int32_t frequency, WaveformArguments)> Impuls =
      Find("Impuls");
  EntryPoint<void*(float amplitude, WaveformArguments)> Rauschen = Find("Rauschen");
  EntryPoint<void*(int count, void* const* waveforms, int32_t* words)> Mix_Functions_DLL =
      Find("Mix_Functions_DLL");
  // Memory has to be released by the library that allocated it, since its heap may differ from
  // ours. Waveforms must therefore be given back before UnbindCardDll, after which this call has
  // no function behind it.
  EntryPoint<void(void* buffer)> FreePointer = Find("FreePointer");
};

// Loads KX9DLL from the host's folder "AddInfo". A failure is traced, and leaves nothing bound.
void BindCardDll();
// Any address taken from the library earlier must not be used after this.
void UnbindCardDll();
// Tells whether the set in use found all its entry points, not whether a card is present or open.
bool IsCardDllBound();

// Refers to the one set that binding and unbinding assign to. The reference stays valid across
// both, but a copied EntryPoint would keep its old address.
const CardFunctions& CardDll();

void CloseAllCards();

// Keeps a card open and selected.
class OpenCard {
 public:
  // Creates the card's handle and then makes the card the current one. A second OpenCard for
  // another card switches again, and its end does not switch back.
  explicit OpenCard(int card);
  ~OpenCard() { CardDll().CloseSimpleHandle(card_); }
  // Not copyable, because two objects would close the same card twice.
  OpenCard(const OpenCard&) = delete;
  OpenCard& operator=(const OpenCard&) = delete;

 private:
  // Kept for the destructor, which has to name the card it closes.
  int card_;
};

// The LEDs are lit from a block's set-up to its stop.
void SwitchLeds(int card, bool on);

}  // namespace kx9::blocks
