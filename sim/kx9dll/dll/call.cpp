#include "sim/kx9dll/dll/call.h"

#include <cstdio>

#include "common/text.h"
#include "sim/windows/published.h"

namespace kx9::sim {

Kx9DllState& State() { return Published<Kx9DllState>::Find(); }

std::string Text(int32_t number) { return std::to_string(number); }

std::string Text(double number) {
  char text[32];
  std::snprintf(text, sizeof text, "%.10g", number);
  return text;
}

std::string Text(std::string_view text) { return std::string(text); }

std::string Text(Bits bits) { return "0x" + Hex(bits.word, 1); }

std::string Text(Id id) { return id.id == 0x800000 ? "none" : Text(id.id); }

std::string DescriptorText(const int32_t* descriptor) {
  return Concat("{",
                ArgumentsText(descriptor[0], Bits{descriptor[1]}, descriptor[2], descriptor[3],
                              Id{descriptor[4]}),
                "}");
}

bool Require(bool condition, const char* otherwise) {
  if (!condition) {
    Kx9DllState& state = State();
    state.breaches.push_back(
        Concat(state.calls.empty() ? "" : state.calls.back(), ": ", otherwise));
  }
  return condition;
}

LibraryCard& CheckedCard(Needs needs, int number) {
  Kx9DllState& state = State();
  static LibraryCard nowhere{.isPresent = false};
  if (!Require(number >= 0 && number < std::ssize(state.cards), "no such card")) return nowhere;

  LibraryCard& card = state.cards[number];
  if (needs >= Needs::kSelectedCard) Require(state.selectedCard == number, "card not selected");
  if (needs >= Needs::kKernel) Require(card.hasKernel, "no kernel on the card");
  if (needs >= Needs::kOpenCard) Require(card.openHandles > 0, "card not open");
  if (needs >= Needs::kOnlineList) Require(card.onlineListIsOpen, "no online list begun");
  return card;
}

}  // namespace kx9::sim
