/*
 * Builds the matchers with which tests compare a card's log. The parameter matchers go through
 * Sent, which brings the expected words into the card's form before they are compared, while
 * IsCommand looks at the command alone.
 */
#include "tests/support/card_log.h"

#include <algorithm>

namespace kx9::sim {
namespace {

using testing::PrintToString;

// Nothing but the command and the words sent is compared, so a differing answer does not matter.
MATCHER_P(SameWordsOut, expected, "is " + PrintToString(expected)) {
  return arg.command == expected.command && arg.out == expected.out;
}

// The pattern does the covering, not the logged command.
MATCHER_P(CoveredBy, pattern, "is command " + PrintToString(pattern)) {
  return pattern.Covers(arg.command);
}

}  // namespace

testing::Matcher<const Exchange&> Sent(Command command, Words out) {
  std::ranges::transform(out, out.begin(), ToWord);
  return SameWordsOut(Exchange{.command = command, .out = std::move(out)});
}

testing::Matcher<const Exchange&> ReadsParameter(int number) { return Sent({66}, {number}); }

testing::Matcher<const Exchange&> WritesParameter(int number, int32_t value) {
  return Sent({67}, {number, value});
}

testing::Matcher<const Exchange&> IsCommand(Command pattern) { return CoveredBy(pattern); }

std::vector<Command> CommandsOf(const std::vector<Exchange>& log) {
  std::vector<Command> commands(log.size());
  std::ranges::transform(log, commands.begin(), &Exchange::command);
  return commands;
}

}  // namespace kx9::sim
