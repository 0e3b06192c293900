// The simulation host's main window: our menu in it, and the questions that it answers.
#pragma once

#include <windows.h>

#include <cstdint>

namespace kx9::blocks {

// Remembers where to send questions, and warns the user of a host that is too old.
void ConnectToHost(HWND window, int32_t version);

// Puts our menu into the window's menu bar, before the item `nextItem`.
void AddPackageMenu(HWND window, int32_t menuItem, uint16_t nextItem);
bool IsPackageMenuItem(int32_t menuItem);

// In Hz; 0 when the host does not say.
double SimulationRate();

// The rate as the cards take it: its whole part.
int32_t WholeSimulationRate();

// Never negative.
int32_t ValuesPerStep();

// A new data block with room for that many values; null when the host has none.
HGLOBAL RequestDataBlock(int32_t valueCount);

}  // namespace kx9::blocks
