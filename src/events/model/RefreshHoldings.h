// Catching up with rewards that the backend may have paid without its answer arriving.
#pragma once

#include "platform/base/Task.h"

namespace Tamsel {

/// Reads the wallet, the inventory and the energies anew, with one try each (`ReadAgainAsync`). Never fails.
Task<> RefreshHoldings();

}  // namespace Tamsel
