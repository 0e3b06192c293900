#include "common/guard.h"

#include <windows.h>

#include <cstdio>
#include <exception>

namespace kx9 {
namespace {

const char* CaughtExceptionText() noexcept try { throw; } catch (const std::exception& failure) {
  return failure.what();
} catch (...) {
  return "unknown";
}

}  // namespace

void TraceCaughtException() noexcept {
  char line[256];
  std::snprintf(line, sizeof line, "%s%s", kExceptionTrace, CaughtExceptionText());
  OutputDebugStringA(line);
}

}  // namespace kx9
