// A Windows for one test: its own time, registry and host folder, and nobody at the screen.
#pragma once

#include "sim/windows/clock.h"
#include "sim/windows/host_folder.h"
#include "sim/windows/message_boxes.h"
#include "sim/windows/private_registry.h"
#include "sim/windows/traces.h"

namespace kx9::sim {

// Holds for the program itself and for every DLL that is loaded, from its entry point on.
struct System {
  Clock clock;
  Traces traces;
  MessageBoxes messageBoxes;
  PrivateRegistry registry;
  HostFolder hostFolder;
};

}  // namespace kx9::sim
