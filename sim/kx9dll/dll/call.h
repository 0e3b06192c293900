// What every entry point of the simulated KX9DLL begins with: logging and checking the call.
// The entry points spell out their arguments themselves and share no record with their caller.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "sim/kx9dll/state.h"

namespace kx9::sim {

Kx9DllState& State();

// Arguments that are logged in hexadecimal, and as the id of an online entry.
struct Bits {
  int32_t word;
};
struct Id {
  int32_t id;
};

std::string Text(int32_t number);
std::string Text(double number);
std::string Text(std::string_view text);
std::string Text(Bits bits);
std::string Text(Id id);

// "[1, 2, 3]", with every word logged as an `Element`.
template <typename Element = int32_t>
std::string ListText(const int32_t* words, int32_t count) {
  std::string text;
  for (int32_t i = 0; i < count; ++i) text += (i > 0 ? ", " : "") + Text(Element{words[i]});
  return "[" + text + "]";
}

// The five words that describe a channel of an input or output list.
std::string DescriptorText(const int32_t* descriptor);

template <typename... Arguments>
std::string ArgumentsText(Arguments... arguments) {
  std::string text;
  ((text += (text.empty() ? "" : ", ") + Text(arguments)), ...);
  return text;
}

template <typename... Arguments>
void Log(std::string_view function, Arguments... arguments) {
  if (!State().logsCalls) return;
  if (function.starts_with("KX9_")) function.remove_prefix(4);
  State().calls.push_back(std::string(function) + "(" + ArgumentsText(arguments...) + ")");
}

// Notes a breach unless the condition holds, and answers the condition.
bool Require(bool condition, const char* otherwise);

// Each of these includes the ones before it.
enum class Needs { kNothing, kSelectedCard, kKernel, kOpenCard, kOnlineList };

LibraryCard& CheckedCard(Needs needs, int card);

template <Needs needs = Needs::kOpenCard, typename... Arguments>
LibraryCard& Enter(const char* function, int card, Arguments... arguments) {
  Log(function, card, arguments...);
  return CheckedCard(needs, card);
}

}  // namespace kx9::sim
