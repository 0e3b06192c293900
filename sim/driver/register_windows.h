// The cards' registers as memory: pages without access, whose faults are played on the card.
#pragma once

#include <windows.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

#include "sim/card/breaches.h"
#include "sim/card/card.h"
#include "sim/driver/mov_decoder.h"
#include "sim/windows/sole.h"

namespace kx9::sim {

// For one thread at a time.
class RegisterWindows : public Sole<RegisterWindows> {
 public:
  explicit RegisterWindows(Breaches& breaches);
  ~RegisterWindows();

  // 0 when all pages are taken. A page that was given back stays unused for as long as can be, so
  // that an access through a stale address is noticed.
  uintptr_t Map(Card& card);
  void Unmap(uintptr_t window);

  // A card has changed, so its accesses must be seen again.
  void Thaw();

 private:
  static constexpr size_t kPageSize = 4096;
  static constexpr size_t kPages = 256;

  // An instruction that the processor is running on an open page.
  struct Step {
    uintptr_t address;
    bool writes;
  };

  static LONG CALLBACK OnException(EXCEPTION_POINTERS* exception);

  bool OnFault(uintptr_t address, bool writes, CONTEXT& context);
  void Play(const Mov& mov, uintptr_t address, CONTEXT& context);
  void BeginStep(Step step, CONTEXT& context);
  void EndStep();
  void Freeze(uintptr_t address);

  Card*& CardAt(uintptr_t address) { return cards_[(address - base_) / kPageSize]; }
  uint32_t Read(uintptr_t address);
  void Write(uintptr_t address, uint32_t value);

  Breaches& breaches_;
  uintptr_t base_;
  void* handler_;
  std::array<Card*, kPages> cards_{};
  size_t nextPage_ = 0;
  std::optional<Step> step_;
  uintptr_t frozen_ = 0;
};

}  // namespace kx9::sim
