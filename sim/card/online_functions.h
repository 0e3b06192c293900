// The grammar of the data channel: a function code, a handle back, then the function's words.
#pragma once

#include <optional>

#include "sim/card/command.h"

namespace kx9::sim {

inline constexpr Word kNoHandle = 0x800000;

// The first online function after a reset of the DSP gets this handle, each later one the next.
inline constexpr Word kFirstHandle = 0x1000;

// A start trigger that asks for its link is answered with its handle plus this.
inline constexpr Word kLinkOffset = 0x4000;

enum class FunctionProgress {
  kUnknownWord,
  kNeedsWords,
  kAwaitsLink,  // The host now reads one word.
  kMayEnd,      // More words may come, but none has to.
  kComplete,
};

// What the code of a function is answered with; `handle` is the next free one.
std::optional<Word> AnswerToCode(Word code, Word handle);

// `words` are the function's code and all that followed it.
FunctionProgress ProgressOf(const Words& words);

// A start trigger may be left without words, or without the end of its list, when the stop
// trigger follows. True when `next` can be such a follower's code.
bool MayBeginAnother(const Words& words, Word next);

// True when `next`, though it can be a code, can also go on with `words`. Only a host that then
// waits for a handle meant it as a code.
bool MayAlsoContinue(const Words& words, Word next);

// A table has no count of its own: it ends when the host gives the card back.
bool EndsWithLock(const Words& words);

}  // namespace kx9::sim
