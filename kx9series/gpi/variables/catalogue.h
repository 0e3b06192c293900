// The catalogue from which DIAdem learns what its scripts may use: a header, the variables, and the
// direct output commands.
#pragma once

#include <cstdint>

#include "kx9series/host/catalogue.h"

namespace kx9::driver {

uint32_t CatalogueItemCount();

// Items count from 1. A number that is no item's leaves the record as it is.
void NameCatalogueItem(uint32_t number, CatalogueItem& item);

// The key decides whether `details` are those of a variable, of a command or of the header.
void DescribeCatalogueItem(uint32_t key, void* details);

}  // namespace kx9::driver
