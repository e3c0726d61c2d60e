// The one way that the game reads the player's holdings again where a write may have changed them unseen: the
// wallet, the inventory and the lives, whose counters follow their services.
#pragma once

#include <exception>

#include "platform/base/Task.h"

namespace Ostrel {

class EconomyService;
class EnergyService;
class InventoryService;

/// The services to read. A null one is not read.
struct Holdings {
  EconomyService* wallet = nullptr;
  InventoryService* inventory = nullptr;
  EnergyService* lives = nullptr;

  /// The three of the current container: all that a reward may pay.
  static Holdings All();
  /// The wallet and the inventory of the current container: all that a store item's goods change.
  static Holdings WalletAndInventory();
};

/// How a reading meets a call that fails.
enum class FailedReads {
  /// One try; whoever reads next sees the rest.
  OneTry,
  /// Tried again under `RetryPolicies::Network`, unsaid: the caller tries the whole reading again.
  RetriedQuietly,
  /// Tried again under `RetryPolicies::Network`, each failed try logged and the last reported, as the game's
  /// retry helpers do.
  RetriedAndLogged,
};

/// Reads the services side by side. Gives the failure of one that was not read, or null; never fails.
Task<std::exception_ptr> ReadAgainAsync(Holdings holdings, FailedReads failures);

}  // namespace Ostrel
