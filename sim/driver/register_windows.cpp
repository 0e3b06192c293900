#include "sim/driver/register_windows.h"

#include <utility>

#include "sim/windows/allocation_counter.h"

namespace kx9::sim {
namespace {

constexpr DWORD kTrapFlag = 0x100;
constexpr uintptr_t kOffsetMask = 0xFFC;

constexpr DWORD CONTEXT::*kCpuRegisters[] = {&CONTEXT::Eax, &CONTEXT::Ecx, &CONTEXT::Edx,
                                             &CONTEXT::Ebx, &CONTEXT::Esp, &CONTEXT::Ebp,
                                             &CONTEXT::Esi, &CONTEXT::Edi};

Register RegisterAt(uintptr_t address) { return static_cast<Register>(address & kOffsetMask); }

volatile uint32_t& Memory(uintptr_t address) {
  return *reinterpret_cast<uint32_t*>(address & ~uintptr_t{3});
}

void Protect(uintptr_t address, DWORD protection) {
  VirtualProtect(reinterpret_cast<void*>(address), 1, protection, &protection);
}

}  // namespace

RegisterWindows::RegisterWindows(Breaches& breaches)
    : breaches_(breaches),
      base_(reinterpret_cast<uintptr_t>(
          VirtualAlloc(nullptr, kPages * kPageSize, MEM_RESERVE | MEM_COMMIT, PAGE_NOACCESS))),
      handler_(AddVectoredExceptionHandler(TRUE, &OnException)) {}

RegisterWindows::~RegisterWindows() {
  RemoveVectoredExceptionHandler(handler_);
  VirtualFree(reinterpret_cast<void*>(base_), 0, MEM_RELEASE);
}

uintptr_t RegisterWindows::Map(Card& card) {
  for (size_t tried = 0; tried < kPages; ++tried) {
    const uintptr_t window = base_ + nextPage_++ % kPages * kPageSize;
    if (CardAt(window) != nullptr) continue;
    CardAt(window) = &card;
    return window;
  }
  return 0;
}

void RegisterWindows::Unmap(uintptr_t window) {
  Thaw();
  CardAt(window) = nullptr;
}

LONG CALLBACK RegisterWindows::OnException(EXCEPTION_POINTERS* exception) {
  const Uncounted ours;
  RegisterWindows& windows = Instance();
  const EXCEPTION_RECORD& record = *exception->ExceptionRecord;
  if (record.ExceptionCode == EXCEPTION_SINGLE_STEP && windows.step_) {
    exception->ContextRecord->EFlags &= ~kTrapFlag;
    windows.EndStep();
    return EXCEPTION_CONTINUE_EXECUTION;
  }
  const bool played = record.ExceptionCode == EXCEPTION_ACCESS_VIOLATION &&
                      windows.OnFault(record.ExceptionInformation[1],
                                      record.ExceptionInformation[0] == EXCEPTION_WRITE_FAULT,
                                      *exception->ContextRecord);
  return played ? EXCEPTION_CONTINUE_EXECUTION : EXCEPTION_CONTINUE_SEARCH;
}

bool RegisterWindows::OnFault(uintptr_t address, bool writes, CONTEXT& context) {
  if (address - base_ >= kPages * kPageSize) return false;
  Thaw();
  if (const std::optional<Mov> mov = DecodeMov(reinterpret_cast<const uint8_t*>(context.Eip))) {
    Play(*mov, address, context);
    Freeze(address);
  } else {
    BeginStep({address, writes}, context);
  }
  return true;
}

void RegisterWindows::Play(const Mov& mov, uintptr_t address, CONTEXT& context) {
  DWORD& cpuRegister = context.*kCpuRegisters[mov.cpuRegister];
  switch (mov.kind) {
    case Mov::Kind::kLoad: cpuRegister = Read(address); break;
    case Mov::Kind::kStore: Write(address, cpuRegister); break;
    case Mov::Kind::kStoreConstant: Write(address, mov.constant); break;
  }
  context.Eip += mov.length;
}

// An instruction that writes may read first, so it finds the register's value too.
void RegisterWindows::BeginStep(Step step, CONTEXT& context) {
  Protect(step.address, PAGE_READWRITE);
  if (!step.writes) {
    Memory(step.address) = Read(step.address);
  } else if (Card* card = CardAt(step.address)) {
    Memory(step.address) = card->Registers().Peek(RegisterAt(step.address));
  }
  step_ = step;
  context.EFlags |= kTrapFlag;
}

void RegisterWindows::EndStep() {
  const Step step = *std::exchange(step_, std::nullopt);
  if (step.writes) Write(step.address, Memory(step.address));
  Protect(step.address, PAGE_NOACCESS);
  Freeze(step.address);
}

// A wait that is limited to millions of polls would take a minute in faults. So a card that has
// nothing to say shows its registers as plain memory, until the host writes or the card changes.
void RegisterWindows::Freeze(uintptr_t address) {
  Card* card = CardAt(address);
  if (card == nullptr || !card->Registers().IsPolledInVain()) return;
  frozen_ = address - address % kPageSize;
  Protect(frozen_, PAGE_READWRITE);
  for (const Register each :
       {Register::kControl, Register::kStatus, Register::kCommandVector, Register::kData}) {
    Memory(frozen_ + static_cast<uintptr_t>(each)) = card->Registers().Peek(each);
  }
  Protect(frozen_, PAGE_READONLY);
}

void RegisterWindows::Thaw() {
  if (frozen_ != 0) Protect(std::exchange(frozen_, 0), PAGE_NOACCESS);
}

uint32_t RegisterWindows::Read(uintptr_t address) {
  if (Card* card = CardAt(address)) return card->Registers().Read(RegisterAt(address));
  breaches_.Report("read through a register window that is not mapped");
  return 0;
}

void RegisterWindows::Write(uintptr_t address, uint32_t value) {
  if (Card* card = CardAt(address)) return card->Registers().Write(RegisterAt(address), value);
  breaches_.Report("write through a register window that is not mapped");
}

}  // namespace kx9::sim
