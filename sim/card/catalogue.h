// The host commands that the boot program and the kernel understand.
#pragma once

#include <cstddef>

#include "sim/card/board.h"
#include "sim/card/command.h"

namespace kx9::sim {

struct CommandRule {
  enum class KnownTo { kKernel, kBootProgram, kBoth };

  Command command;
  size_t wordsOut = 0;

  // A command with an effect alone is confirmed with a 0, or refused with a 1.
  void (*effect)(Board&, const Words& out) = nullptr;
  Words (*answer)(Board&, const Words& out) = nullptr;

  // The answer of a command that has one of its own, if that can say no.
  Words refusal;

  // In place of `wordsOut`: how many words there are, as far as those that have come can tell.
  size_t (*length)(const Board&, const Exchange&) = nullptr;

  // Sent first, before the words out are taken.
  Word (*count)(const Board&) = nullptr;

  KnownTo knownTo = KnownTo::kKernel;
};

bool TakesCommandWord(int vector);

// Null for a command that this model does not know.
const CommandRule* FindRule(Command command, const CardModel& model);

}  // namespace kx9::sim
