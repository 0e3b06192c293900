// The numbered registers of the DSP kernel.
#pragma once

#include <map>

#include "sim/card/card_model.h"
#include "sim/card/command.h"

namespace kx9::sim {

class Parameters {
 public:
  static constexpr int kIdentification = 0;
  static constexpr int kModeBits = 2;
  static constexpr int kAnalogExtension = 9;
  static constexpr int kDigitalExtension = 10;
  static constexpr int kFirmware = 11;

  // As a kernel that has just started has them; all others are 0.
  explicit Parameters(const CardModel& model)
      : values_{{kIdentification, model.IdentificationWord()},
                {kAnalogExtension, model.analogExtension},
                {kDigitalExtension, model.digitalExtension},
                {kFirmware, OuterBytesSwapped(model.firmware)}} {}

  Word Get(int number) const {
    const auto found = values_.find(number);
    return found == values_.end() ? 0 : found->second;
  }
  void Set(int number, int32_t value) { values_[number] = ToWord(value); }

 private:
  static Word OuterBytesSwapped(Word word) {
    return (word & 0xFF) << 16 | (word & 0xFF00) | word >> 16;
  }

  std::map<int, Word> values_;
};

}  // namespace kx9::sim
