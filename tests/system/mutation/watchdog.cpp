#include "tests/system/mutation/watchdog.h"

#include <csignal>
#include <cstdio>
#include <cstring>

namespace kx9::sim {
namespace {

// A sound case may send a million words, and each takes the simulated card some microseconds.
constexpr int kMostSecondsInCase = 120;
constexpr DWORD kSecondMs = 1000;

constexpr int kMostCalls = 16;

// As the file and the offset within it. False for an address that is not code.
bool PrintCodeAddress(DWORD address) {
  MEMORY_BASIC_INFORMATION page{};
  VirtualQuery(reinterpret_cast<void*>(address), &page, sizeof page);
  if (page.Type != MEM_IMAGE || page.Protect != PAGE_EXECUTE_READ) return false;
  wchar_t path[MAX_PATH] = {};
  GetModuleFileNameW(static_cast<HMODULE>(page.AllocationBase), path, MAX_PATH);
  std::printf("  %ls+0x%lx\n", path, address - reinterpret_cast<DWORD>(page.AllocationBase));
  return true;
}

// Most functions keep no frame pointer, so all code addresses on the stack count as callers.
void PrintCalls(const CONTEXT& place) {
  PrintCodeAddress(place.Eip);
  const auto* word = reinterpret_cast<const DWORD*>(place.Esp);
  for (int calls = 0; calls < kMostCalls && !IsBadReadPtr(word, sizeof *word); ++word) {
    calls += PrintCodeAddress(*word);
  }
}

}  // namespace

// All modules share one C library, so a failed assertion in a DLL comes here too.
Watchdog::Watchdog() {
  SetUnhandledExceptionFilter(&OnCrash);
  std::signal(SIGABRT, &OnAbort);
  CreateTimerQueueTimer(&timer_, nullptr, &OnTimer, nullptr, kSecondMs, kSecondMs, 0);
}

Watchdog::~Watchdog() {
  DeleteTimerQueueTimer(nullptr, timer_, INVALID_HANDLE_VALUE);
  std::signal(SIGABRT, SIG_DFL);
  SetUnhandledExceptionFilter(nullptr);
}

void Watchdog::BeginCase(uint32_t seed) {
  seed_ = seed;
  secondsInCase_ = 0;
}

LONG WINAPI Watchdog::OnCrash(EXCEPTION_POINTERS* crash) {
  const bool trap = crash->ExceptionRecord->ExceptionCode == EXCEPTION_ILLEGAL_INSTRUCTION;
  Instance().Fail(trap ? "traps" : "crashes", *crash->ContextRecord);
}

void Watchdog::OnAbort(int) {
  CONTEXT place;
  RtlCaptureContext(&place);
  Instance().Fail("aborts", place);
}

void CALLBACK Watchdog::OnTimer(void*, BOOLEAN) {
  Watchdog& self = Instance();
  if (++self.secondsInCase_ != kMostSecondsInCase) return;
  const HANDLE thread = OpenThread(THREAD_ALL_ACCESS, FALSE, self.thread_);
  CONTEXT place{.ContextFlags = CONTEXT_CONTROL};
  SuspendThread(thread);
  GetThreadContext(thread, &place);
  self.Fail("hangs", place);
}

void Watchdog::Fail(const char* what, const CONTEXT& place) const {
  std::printf("The case with seed %u %s in\n", seed_.load(), what);
  PrintCalls(place);
  std::fflush(stdout);
  TerminateProcess(GetCurrentProcess(), EXIT_FAILURE);
  __builtin_unreachable();
}

}  // namespace kx9::sim
