/*
 * Loads the package's exports into a table by ordinal and calls them with arguments pushed by
 * hand, which lets `Call` measure what each export does to the stack.
 */
#include "sim/block_host/package.h"

#include <stdexcept>

#include "common/text.h"
#include "sim/windows/paths.h"

namespace kx9::sim {

Package::Package() : dll_(ShippedPath("KX9Paket.DLL")) {
  // Ordinals start at 1, so entry 0 stays null.
  for (int ordinal = 1; ordinal < std::ssize(entries_); ++ordinal) {
    entries_[ordinal] = dll_.Export<void>(ordinal);
  }
}

intptr_t Package::Call(PackageExport entry, const Arguments& arguments) const {
  intptr_t result = AsArgument(entries_.at(entry.ordinal));
  int count = entry.argumentBytes / sizeof(intptr_t);
  const intptr_t* first = arguments.data();
  int stackError;
  // Pushes the last argument first and keeps the old stack pointer in EBX. The exchange restores
  // it, and the difference remains: an export that removes 16 of 24 bytes gives -8.
  asm volatile(
      "mov %%esp, %%ebx\n"
      "1: push -4(%%edx, %%ecx, 4)\n"
      "loop 1b\n"
      "call *%%eax\n"
      "xchg %%esp, %%ebx\n"
      "sub %%esp, %%ebx"
      : "+a"(result), "+c"(count), "+d"(first), "=&b"(stackError)
      :
      : "memory", "cc", "xmm0", "xmm1", "xmm2", "xmm3", "xmm4", "xmm5", "xmm6", "xmm7");
  if (stackError != 0) {
    throw std::runtime_error(
        Concat("export ", entry.ordinal, " moved the stack by ", stackError, " bytes"));
  }
  return result;
}

}  // namespace kx9::sim
