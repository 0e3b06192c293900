// A machine with one card, on which DIAdem sets up one input group.
#pragma once

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "sim/diadem/diadem.h"
#include "sim/machine.h"
#include "tests/support/card_log.h"

namespace kx9::sim {

inline constexpr char kAnalog[] = "Analog_In";
inline constexpr char kBit[] = "Digital_In_Bit";
inline constexpr char kByte[] = "Digital_In_Byte";
inline constexpr char kWord[] = "Digital_In_Word";
inline constexpr char kCounter[] = "Counter_In";
inline constexpr char kHsCounter[] = "HS_Counter_In";

inline constexpr Command kAddToA{116, 1};
inline constexpr Command kAddToB{116, 10};
inline constexpr Command kAddPort{116, 11};
inline constexpr Command kAddToReadout{118, 1};
inline constexpr Command kSampleClock{116, 24};
inline constexpr Command kReadoutClock{118, 10};
inline constexpr Command kLineDirection{109};

using Errors = std::vector<Report>;

// A list of the configuration text with one item that is not empty: At("PGA", 2, 3) is "PGA=||3|".
std::string At(const std::string& key, int channel, int value);

// A model with one thing changed: With(kFenn, &CardModel::firmware, 0x20909).
template <typename Field>
CardModel With(CardModel model, Field CardModel::*field, std::type_identity_t<Field> value) {
  model.*field = value;
  return model;
}

struct InputPlan {
  CardModel model = kFenn;
  Mode mode = Mode::kBlocks;
  std::vector<HostChannel> channels = {{kAnalog, 0}};
  // Lines of the configuration text. Each goes to the board and to all input handle types.
  std::vector<std::string> settings;
};

class InputRig {
 public:
  explicit InputRig(const InputPlan& plan);

  // Ends the measurement; a breach of the card's or the host's protocol fails the test.
  ~InputRig();

  // Runs DIAdem's commands up to the set-up of the group. The card's log then holds only that.
  InputRig& SetUp();

  // The commands that added the channels to the card's scan or to its realtime readout.
  std::vector<Exchange> Added() const;

  Machine machine;
  Card& card;
  Diadem diadem{machine};
  const std::string board;
  HostInputGroup& group;
  std::vector<std::string> settings;
};

}  // namespace kx9::sim
