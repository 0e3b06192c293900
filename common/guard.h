// The guard of every export and window procedure: no exception may pass through Windows or a host.
#pragma once

namespace kx9 {

template <typename Work>
void Guarded(Work&& work) noexcept {
  try {
    work();
  } catch (...) {
    // The caller takes no result, so there is nobody to tell.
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
