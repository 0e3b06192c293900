// Names the case in which the process crashes, traps, aborts or hangs, and ends the process.
#pragma once

#include <windows.h>

#include <atomic>
#include <cstdint>

#include "sim/windows/sole.h"

namespace kx9::sim {

class Watchdog : public Sole<Watchdog> {
 public:
  Watchdog();
  ~Watchdog();

  void BeginCase(uint32_t seed);

 private:
  static LONG WINAPI OnCrash(EXCEPTION_POINTERS* crash);
  static void OnAbort(int signal);
  static void CALLBACK OnTimer(void* context, BOOLEAN fired);

  [[noreturn]] void Fail(const char* what, const CONTEXT& place) const;

  std::atomic<uint32_t> seed_ = 0;
  std::atomic<int> secondsInCase_ = 0;
  const DWORD thread_ = GetCurrentThreadId();
  HANDLE timer_ = nullptr;
};

}  // namespace kx9::sim
