// What the host did that a real card or its kernel driver would not have put up with.
#pragma once

#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace kx9::sim {

class Breaches {
 public:
  template <typename... Pieces>
  void Report(const Pieces&... pieces) {
    if (texts_.size() == kMostKept) return;
    std::ostringstream text;
    (text << ... << pieces);
    texts_.push_back(text.str());
  }

  std::vector<std::string> Take() { return std::exchange(texts_, {}); }

 private:
  // One slip can put thousands of words out of step, and only the first few tell why.
  static constexpr size_t kMostKept = 8;

  std::vector<std::string> texts_;
};

}  // namespace kx9::sim
