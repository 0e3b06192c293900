// All of a card that the DSP's commands act on.
#pragma once

#include <string>
#include <vector>

#include "sim/card/acquisition.h"
#include "sim/card/breaches.h"
#include "sim/card/card_model.h"
#include "sim/card/flash_image.h"
#include "sim/card/front_end.h"
#include "sim/card/inputs.h"
#include "sim/card/kernel_program.h"
#include "sim/card/output_stream.h"
#include "sim/card/outputs.h"
#include "sim/card/parameters.h"
#include "sim/card/realtime_readout.h"
#include "sim/windows/clock.h"

namespace kx9::sim {

struct Board {
  Board(const CardModel& cardModel, Clock& clock) : model(cardModel), clock(clock) {}
  Board(const Board&) = delete;
  Board& operator=(const Board&) = delete;

  // What a reset of the DSP does. The outputs keep their levels.
  void ForgetProgram() {
    bootWords.clear();
    program.clear();
    parameters = Parameters(model);
    acquisition.Reset();
    acquisition.dmaMode = false;
    realtime.Reset();
    outputStream.Reset();
  }

  const CardModel model;
  Clock& clock;
  Breaches breaches;

  FlashImage flash{model};
  std::string kernelVersion = "KX9 Kernel 2.63 (simuliert)";

  // The time that the DSP takes for each word of an answer.
  Clock::Duration wordTime{};

  // What has been loaded since the last reset: the bootstrap's words, then the kernel's records.
  Words bootWords;
  std::vector<ProgramRecord> program;

  Parameters parameters{model};
  Inputs inputs;
  Outputs outputs;
  FrontEnd frontEnd{model, parameters, inputs, outputs, clock};
  Acquisition acquisition{model, frontEnd, clock, breaches};
  RealtimeReadout realtime{frontEnd, clock, breaches};
  OutputStream outputStream{clock};
};

}  // namespace kx9::sim
