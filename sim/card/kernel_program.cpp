#include "sim/card/kernel_program.h"

#include "common/text.h"

namespace kx9::sim {

std::string KernelProgram::FileText() const {
  std::string text;
  for (const ProgramRecord& record : records) {
    text +=
        Concat(Hex(record.words.size(), 4), "\r\n", record.space, Hex(record.address, 6), "\r\n");
    for (const Word word : record.words) text += Hex(word, 6) + "\r\n";
  }
  return text;
}

KernelProgram StandardKernel() {
  return {"KX9KRNL.ZPCI",
          {{'P', 0x400, {0x0AF080, 0x000410, 0xFFFFFF}},
           {'X', 0x10, {0x000001, 0x800000}},
           {'Y', 0x20, {0x123456}},
           {'E', 0x400, {0x000000}}}};
}

KernelProgram TervanoKernel() {
  return {"KX9TERVANO.ZPCI",
          {{'P', 0x800, {0x0AF080, 0x000810}}, {'X', 0x10, {0x000002}}, {'E', 0x800, {0x000000}}}};
}

}  // namespace kx9::sim
