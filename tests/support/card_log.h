// Comparing a card's log word for word:
//   EXPECT_THAT(card.TakeLog(), ElementsAre(Sent({116, 24}, {39999, 0}), Sent({116, 4})));
#pragma once

#include <gmock/gmock.h>

#include <vector>

#include "sim/card/command.h"

namespace kx9::sim {

// This command with just these words out. Only 24 bits count, so -1 is 0xFFFFFF.
testing::Matcher<const Exchange&> Sent(Command command, Words out = {});

// A function on the data channel: its code, then its words.
inline testing::Matcher<const Exchange&> SentFunction(Words words) {
  return Sent(kDataChannel, std::move(words));
}

testing::Matcher<const Exchange&> ReadsParameter(int number);
testing::Matcher<const Exchange&> WritesParameter(int number, int32_t value);

// A command of this pattern, whatever its words.
testing::Matcher<const Exchange&> IsCommand(Command pattern);

// A log without its words, for where only the order matters.
std::vector<Command> CommandsOf(const std::vector<Exchange>& log);

}  // namespace kx9::sim
