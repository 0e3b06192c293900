// The guard of every export and window procedure: no exception may pass through Windows or a host.
#pragma once

namespace kx9 {

// The trace line of an exception begins with this.
inline constexpr char kExceptionTrace[] = "[KX9] Unhandled exception: ";

// For use in a catch block. Needs no memory, since there may be none left.
void TraceCaughtException() noexcept;

template <typename Work>
void Guarded(Work&& work) noexcept {
  try {
    work();
  } catch (...) {
    TraceCaughtException();
  }
}

// Answers what the work answers, or `failure` when it throws.
template <typename Result, typename Work>
Result Guarded(Result failure, Work&& work) noexcept {
  Result result = failure;
  Guarded([&] { result = work(); });
  return result;
}

}  // namespace kx9
