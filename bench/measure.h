// Timing a piece of work, and printing a figure beside its target.
#pragma once

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <limits>
#include <string>

namespace kx9::bench {

// The fastest of several runs, which is the one that the rest of the machine disturbed least.
template <typename Work>
double BestSeconds(Work&& work, int runs = 25) {
  using Clock = std::chrono::steady_clock;
  double best = std::numeric_limits<double>::infinity();
  for (int run = 0; run < runs; ++run) {
    const auto start = Clock::now();
    work();
    best = std::min(best, std::chrono::duration<double>(Clock::now() - start).count());
  }
  return best;
}

// Keeps the optimiser from dropping work whose result nobody reads.
inline void KeepAlive(const void* result) { asm volatile("" : : "g"(result) : "memory"); }

class Report {
 public:
  explicit Report(const char* subject) { std::printf("\n%s\n", subject); }

  void AtMost(const std::string& what, double figure, double target) {
    Print(what, figure, "at most", target, figure <= target);
  }
  void AtLeast(const std::string& what, double figure, double target) {
    Print(what, figure, "at least", target, figure >= target);
  }

  // A figure that has no target.
  void Show(const std::string& what, double figure) {
    std::printf("  %-68s %10.3f\n", what.c_str(), figure);
  }

  int ExitCode() const { return missed_ ? 1 : 0; }

 private:
  void Print(const std::string& what, double figure, const char* bound, double target, bool met) {
    std::printf("  %-68s %10.3f  %-8s %-6g %s\n", what.c_str(), figure, bound, target,
                met ? "met" : "MISSED");
    missed_ = missed_ || !met;
  }

  bool missed_ = false;
};

}  // namespace kx9::bench
