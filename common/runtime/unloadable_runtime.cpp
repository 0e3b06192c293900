// Lets a DLL be unloaded without leaving anything of the C++ runtime behind.
//
// The runtime that is linked into each DLL expects to live as long as the process. It never frees
// its reserve for exceptions, and its thread library keeps heap blocks, two handles for each thread
// and one of the process's 1,088 thread-local slots. A host may load us any number of times, so the
// few thread functions that exceptions and local statics need are defined here instead. Code that
// asks for another one fails to link, because that brings in the whole library.

#include <windows.h>

#include <pthread.h>

#include <atomic>
#include <cerrno>

namespace __gnu_cxx {
void __freeres();
}

namespace {

constexpr pthread_mutex_t kLocked = 1;

enum OnceState : pthread_once_t { kNotRun = PTHREAD_ONCE_INIT, kRunning, kDone };

// The runtime keeps all that is thread-local under one key.
DWORD threadSlot = TLS_OUT_OF_INDEXES;
void (*destroyThreadValue)(void*) = nullptr;

// The value of each thread, noted so that unloading can destroy them all. A fiber-local slot would
// do that by itself, but Windows XP has none. The hosts call us on one thread, so this is ample.
std::atomic<void*> threadValues[64];

void NoteThreadValue(void* before, void* now) {
  for (std::atomic<void*>& entry : threadValues) {
    if (void* expected = before; entry.compare_exchange_strong(expected, now)) return;
  }
}

void FreeThreadSlot() {
  for (void* value : threadValues) {
    if (value != nullptr) destroyThreadValue(value);
  }
  TlsFree(threadSlot);
}

// The runtime's locks are held for moments. Unlike a yield, this lets a holder of lower priority
// run.
void LetOthersRun() { SleepEx(1, FALSE); }

struct RuntimeRelease {
  ~RuntimeRelease() {
    if (threadSlot != TLS_OUT_OF_INDEXES) FreeThreadSlot();
    __gnu_cxx::__freeres();
  }
};

// Made first and so destroyed last: the destructors of other variables may still throw and catch.
[[gnu::init_priority(101)]] RuntimeRelease runtimeRelease;

}  // namespace

int pthread_mutex_init(pthread_mutex_t* mutex, const pthread_mutexattr_t*) {
  *mutex = PTHREAD_MUTEX_INITIALIZER;
  return 0;
}

int pthread_mutex_destroy(pthread_mutex_t*) { return 0; }

int pthread_mutex_lock(pthread_mutex_t* mutex) {
  while (std::atomic_ref(*mutex).exchange(kLocked) == kLocked) LetOthersRun();
  return 0;
}

int pthread_mutex_unlock(pthread_mutex_t* mutex) {
  std::atomic_ref(*mutex).store(PTHREAD_MUTEX_INITIALIZER);
  return 0;
}

// A waiter may wake without cause, and then looks at its condition again. So nobody need wake it.
int pthread_cond_wait(pthread_cond_t*, pthread_mutex_t* mutex) {
  pthread_mutex_unlock(mutex);
  LetOthersRun();
  return pthread_mutex_lock(mutex);
}

int pthread_cond_broadcast(pthread_cond_t*) { return 0; }

int pthread_once(pthread_once_t* once, void (*work)()) {
  const std::atomic_ref state(*once);
  if (pthread_once_t expected = kNotRun; state.compare_exchange_strong(expected, kRunning)) {
    work();
    state = kDone;
  }
  while (state != kDone) LetOthersRun();
  return 0;
}

int pthread_key_create(pthread_key_t* key, void (*destroy)(void*)) {
  if (threadSlot != TLS_OUT_OF_INDEXES) return EAGAIN;
  destroyThreadValue = destroy;
  *key = threadSlot = TlsAlloc();
  return threadSlot != TLS_OUT_OF_INDEXES ? 0 : EAGAIN;
}

// Throwing must not change the last error, which the handler may want to report.
void* pthread_getspecific(pthread_key_t key) {
  const DWORD lastError = GetLastError();
  void* value = TlsGetValue(key);
  SetLastError(lastError);
  return value;
}

int pthread_setspecific(pthread_key_t key, const void* value) {
  NoteThreadValue(pthread_getspecific(key), const_cast<void*>(value));
  return TlsSetValue(key, const_cast<void*>(value)) ? 0 : ENOMEM;
}
