// Repeats a piece of work, and prints what the process has gained since the first time.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "bench/measure.h"
#include "common/text.h"
#include "common/win32/library.h"
#include "sim/windows/resource_gauges.h"

namespace kx9::bench {

// Work that has failed early would leave nothing behind either.
inline void Require(bool done, const std::string& what) {
  if (!done) throw std::runtime_error("expected " + what);
}

class Endurance {
 public:
  // A number on the command line takes the place of every count of rounds, for a short run.
  Endurance(int argumentCount, char** arguments) {
    if (argumentCount > 1) roundsAskedFor_ = std::atoi(arguments[1]);
  }

  void Repeat(int rounds, std::string_view what, const std::function<void()>& round) {
    rounds = roundsAskedFor_.value_or(rounds);
    Report report(Concat(rounds, " ", what, ": growth after the first").c_str());
    round();
    gauges_.SetZero();
    for (int done = 1; done < rounds; ++done) round();
    for (const auto& [gauge, amount] : gauges_.Growth()) {
      report.AtMost(std::string(gauge), amount, 0);
    }
    exitCode_ |= report.ExitCode();
  }

  // Answers the program's exit code.
  int Run(std::initializer_list<void (*)(Endurance&)> trials) {
    for (const auto trial : trials) {
      try {
        trial(*this);
      } catch (const std::exception& failure) {
        std::printf("  FAILED: %s\n", failure.what());
        exitCode_ = 1;
      }
    }
    return exitCode_;
  }

 private:
  // A host has this loaded for its own file dialogs. Wine's loses a handle whenever it is unloaded.
  Library commonDialogs_{"comdlg32.dll"};
  sim::ResourceGauges gauges_{{"KX9SERIES.DLL", "KX9Paket.DLL", "KX9_DEFS.DLL"}};
  std::optional<int> roundsAskedFor_;
  int exitCode_ = 0;
};

}  // namespace kx9::bench
