// What a test and the simulated KX9DLL share: the cards behind the library, and its calls.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "common/flash/card_info_record.h"

namespace kx9::sim {

struct LibraryCard {
  // The card as it is built.
  bool isPresent = true;
  CardInfoHead info{};
  bool canDma = false;
  bool hasKernel = false;
  std::map<int, int32_t> registers;

  // The analog inputs deliver these codes, scan by scan, once they have been started.
  std::vector<int32_t> inputCodes;
  size_t inputCodesRead = 0;
  bool statusIsValid = true;
  bool overflow = false;
  std::optional<int32_t> mostScansPerRead;

  // For each FFT channel, the lines of the spectra that wait.
  std::map<int, std::vector<int32_t>> spectra;

  // Each reading of a counter takes one count off its queue; an empty queue reads 0.
  std::map<int, std::deque<int32_t>> counts;
  std::array<int32_t, 2> ports{};
  uint32_t freeOutputFrames = 1 << 20;

  // What the card has been given.
  std::vector<int32_t> outputCodes;
  std::vector<int32_t> fftWindow;

  // What the library knows about it.
  int openHandles = 0;
  bool isBooted = false;
  bool marker = false;
  bool inputRuns = false;
  bool onlineListIsOpen = false;
  int inputChannels = 0;
  int outputChannels = 0;
  int fftPoints = 0;
  int fftChannels = 0;
};

struct Kx9DllState {
  static constexpr char kPublishedAs[] = "KX9DLL_STATE";

  std::array<LibraryCard, 4> cards;
  int selectedCard = -1;

  // The entries of online lists are numbered from here on.
  int32_t nextOnlineId = 101;

  // How many more waveform buffers the library can hand out, and those not yet given back.
  int buffersLeft = INT32_MAX;
  std::set<void*> buffers;

  // Every call as "AD_SetFreq(0, 1000, 1)": its name less "KX9_", and the arguments that go in.
  bool logsCalls = true;
  std::vector<std::string> calls;

  // The calls that the real library would have refused, or not survived.
  std::vector<std::string> breaches;
};

}  // namespace kx9::sim
