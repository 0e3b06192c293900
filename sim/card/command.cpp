#include "sim/card/command.h"

#include <ostream>

#include "common/text.h"

namespace kx9::sim {
namespace {

constexpr size_t kMostWordsPrinted = 24;

std::string Listed(const Words& words) {
  std::string text;
  for (size_t i = 0; i < words.size(); ++i) {
    if (i == kMostWordsPrinted) return Concat("[", text, " ... ", words.size(), " in all]");
    text += Concat(i == 0 ? "0x" : " 0x", Hex(words[i], 1));
  }
  return "[" + text + "]";
}

}  // namespace

std::ostream& operator<<(std::ostream& stream, Command command) {
  if (command == kDataChannel) return stream << "data channel";
  stream << command.vector;
  return command.word == Command::kNone ? stream : stream << '/' << command.word;
}

std::ostream& operator<<(std::ostream& stream, const Exchange& exchange) {
  stream << exchange.command << ' ' << Listed(exchange.out);
  return exchange.in.empty() ? stream : stream << " -> " << Listed(exchange.in);
}

}  // namespace kx9::sim
