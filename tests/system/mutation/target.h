// What takes one kind of input: a piece of the product amid its simulated surroundings.
#pragma once

#include <memory>

#include "sim/windows/system.h"
#include "tests/system/mutation/mutator.h"

namespace kx9::sim {

enum class Depth {
  kRead,  // The input is only read, which is quick.
  kUsed,  // A shipped DLL reads it, and then measures or simulates with it.
};

// A target leaves no settings behind, so that a case does not depend on those before it.
class Target {
 public:
  virtual ~Target() = default;

  // Makes a sample, has it damaged and feeds it in. False when the product refuses it or reports an
  // error; what the product must not do at all fails the test.
  virtual bool Feed(Mutator& mutator, Depth depth) = 0;
};

std::unique_ptr<Target> KernelProgramTarget();
std::unique_ptr<Target> FlashImageTarget();
std::unique_ptr<Target> ConfigurationTextTarget();
std::unique_ptr<Target> DatHeaderTarget();
std::unique_ptr<Target> DatValuesTarget();
std::unique_ptr<Target> DriverCurveTarget();
std::unique_ptr<Target> NumberTableTarget();
std::unique_ptr<Target> CaptionFileTarget();
std::unique_ptr<Target> BlockCurveTarget();
std::unique_ptr<Target> BlockImageTarget();

// Fails the test when an exception has ended up in a guard or in a message box, and forgets all
// that the system has recorded. True when no message box was shown.
bool CloseCase(System& system);

}  // namespace kx9::sim
