// The entry points of the simulated KX9DLL for online lists and the FFT.
#include <algorithm>

#include "common/text.h"
#include "sim/kx9dll/dll/call.h"

namespace kx9::sim {

// The twelve arguments that describe one of a channel's two triggers.
struct Trigger {
  int32_t on, type, threshold1, threshold2, enabled, one, action, mask, mode, word;
  int32_t* firstResult;
  int32_t* id;
};

namespace {

int32_t NewId() { return State().nextOnlineId++; }

std::string TriggerText(const Trigger& t) {
  return Concat("{",
                ArgumentsText(t.on, t.type, t.threshold1, t.threshold2, t.enabled, t.one, t.action,
                              Bits{t.mask}, t.mode, Bits{t.word}),
                "}");
}

int32_t WaitingSpectra(LibraryCard& card, int position) {
  if (position < 0 || position >= card.fftChannels) return 0;
  return card.spectra[position].size() / (card.fftPoints / 2);
}

}  // namespace

extern "C" {

void __stdcall KX9_BeginOnlineList(int number) {
  LibraryCard& card = Enter(__func__, number);
  Require(!card.onlineListIsOpen, "online list not terminated");
  card.onlineListIsOpen = true;
}

void __stdcall KX9_TerminateOnlineList(int card) {
  Enter<Needs::kOnlineList>(__func__, card).onlineListIsOpen = false;
}

void __stdcall KX9_SetTriggerEntry(int card, Trigger start, Trigger stop) {
  Enter<Needs::kOnlineList>(__func__, card, TriggerText(start), TriggerText(stop));
  for (const Trigger& trigger : {start, stop}) {
    *trigger.firstResult = -1;
    if (trigger.on) *trigger.id = NewId();
  }
}

void __stdcall KX9_SetStartStoptrigger(int card, int wait, int starts, const int32_t* startIds,
                                       int stops, const int32_t* stopIds, int pretrigger,
                                       int posttrigger, int ninth, int tenth) {
  Enter(__func__, card, wait, ListText(startIds, starts), ListText(stopIds, stops), pretrigger,
        posttrigger, ninth, tenth);
}

void __stdcall KX9_SetFilterList(int card, int type, const int32_t* words, int order, int32_t* id) {
  const int count = type == 0 ? order + 1 : (order + 1) / 2 * 6;
  Enter<Needs::kOnlineList>(__func__, card, type, ListText<Bits>(words, count), order);
  *id = NewId();
}

void __stdcall KX9_SetPIDEntry(int card, const int32_t* words, int third, int triples, double gain,
                               double setpoint, double minimum, double maximum, double designValue,
                               int designInteger, int32_t* id) {
  Enter<Needs::kOnlineList>(__func__, card, ListText<Bits>(words, 3 * triples), third, triples,
                            gain, setpoint, minimum, maximum, designValue, designInteger);
  *id = NewId();
}

void __stdcall KX9_SetOnlineDA(int card, int output, int third, int32_t* id) {
  Enter<Needs::kOnlineList>(__func__, card, output, third);
  *id = NewId();
}

// Answers 0 for an output that the card lacks.
int32_t __stdcall KX9_SetPWMEntry(int number, int output, int frequency, double minimumVolts,
                                  double maximumVolts, std::array<int32_t, 6> rest) {
  const LibraryCard& card =
      Enter<Needs::kOnlineList>(__func__, number, output, frequency, minimumVolts, maximumVolts,
                                ListText(rest.data(), rest.size()));
  return output < card.info.pwmChannels.count ? NewId() : 0;
}

int32_t __stdcall KX9_SetKennlinienEntry(int card, int length, const int32_t* codes) {
  Enter<Needs::kOnlineList>(__func__, card, ListText(codes, length));
  return NewId();
}

void __stdcall KX9_FFT_SetPoints(int card, int points) {
  Enter(__func__, card, points).fftPoints = points;
}

void __stdcall KX9_FFT_AddChannelList(int number, std::array<int32_t, 6> source, int hasWindow,
                                      float gain, int spectrum, intptr_t window, int points,
                                      int step) {
  LibraryCard& card = Enter(__func__, number, ListText(source.data(), source.size()), hasWindow,
                            gain, spectrum, hasWindow ? "window" : Text(window), points, step);
  if (!Require(points == card.fftPoints, "not the points that were set")) return;
  ++card.fftChannels;
  if (hasWindow) {
    const auto* words = reinterpret_cast<const int32_t*>(window);
    card.fftWindow.assign(words, words + points);
  }
}

int32_t __stdcall KX9_FFT_GetStatus(int card, int position) {
  return WaitingSpectra(Enter(__func__, card, position), position);
}

void __stdcall KX9_FFT_GetData(int number, int position, int32_t* lines, int32_t spectra) {
  LibraryCard& card = Enter(__func__, number, position, spectra);
  if (!Require(spectra > 0 && spectra <= WaitingSpectra(card, position), "not that many")) return;
  std::vector<int32_t>& waiting = card.spectra[position];
  const auto end = waiting.begin() + spectra * card.fftPoints / 2;
  std::copy(waiting.begin(), end, lines);
  waiting.erase(waiting.begin(), end);
}

}  // extern "C"
}  // namespace kx9::sim
