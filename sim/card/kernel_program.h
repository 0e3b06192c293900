// Small stand-ins for the two kernel program files. The simulated DSP keeps their words and runs
// none of them.
#pragma once

#include <string>
#include <vector>

#include "sim/card/command.h"

namespace kx9::sim {

struct ProgramRecord {
  char space;  // 'P', 'X', 'Y' or 'E'; '?' for a code that names none.
  Word address;
  Words words;

  bool operator==(const ProgramRecord&) const = default;
};

struct KernelProgram {
  std::string fileName;
  std::vector<ProgramRecord> records;

  std::string FileText() const;
};

KernelProgram StandardKernel();
KernelProgram TervanoKernel();

}  // namespace kx9::sim
