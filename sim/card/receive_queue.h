// The words that wait for the host.
#pragma once

#include <cstdint>
#include <deque>

#include "sim/card/command.h"

namespace kx9::sim {

class ReceiveQueue {
 public:
  int64_t Size() const { return std::ssize(words_) + padding_; }

  void Put(const Words& words) { words_.insert(words_.end(), words.begin(), words.end()); }

  // Zeros behind the words. A wrong count can promise more of them than memory holds.
  void Pad(int64_t zeros) { padding_ += zeros; }

  Word Take() {
    if (words_.empty()) {
      --padding_;
      return 0;
    }
    const Word word = words_.front();
    words_.pop_front();
    return word;
  }

 private:
  std::deque<Word> words_;
  int64_t padding_ = 0;
};

}  // namespace kx9::sim
