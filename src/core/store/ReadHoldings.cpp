/*
 * Refreshes the wallet, the inventory and the lives together and boils the results down to one
 * failure. Each reading is a task that yields its exception as a value instead of throwing it, so
 * one that fails does not stop the others.
 */
#include "core/store/ReadHoldings.h"

#include <vector>

#include "core/ServerRetry.h"
#include "platform/backend/services/EconomyService.h"
#include "platform/backend/services/EnergyService.h"
#include "platform/backend/services/InventoryService.h"
#include "platform/backend/system/SystemsContainer.h"

namespace Ostrel {

namespace {

/// `what` follows "Failed to" in the log.
Task<std::exception_ptr> Read(BackendServiceBase* service, std::string what, FailedReads failures) {
  // `service` is captured by value: this function is no coroutine, so its parameters are gone by
  // the time a later retry calls the lambda.
  const auto read = [service] { return service->RefreshAsync(); };
  switch (failures) {
    case FailedReads::OneTry:
      return ErrorOf(service->RefreshAsync());
    case FailedReads::RetriedQuietly:
      return ErrorOf(WithNetworkRetries(read));
    case FailedReads::RetriedAndLogged:
      return RetryOnNetworkError(&SystemsContainer::Current()->Logger(), std::move(what), read);
  }
  throw ArgumentError("An unknown way to meet a failed reading.");
}

Task<std::exception_ptr> FirstFailure(std::vector<Task<std::exception_ptr>> reads) {
  std::exception_ptr first;
  for (auto& read : reads) {
    // The rest are awaited even after a failure, so that no reading is still running when the
    // result is given. The first failure is the first in the list, not in time: if inventory and
    // lives both fail, the inventory's is returned even if the lives failed sooner.
    const std::exception_ptr failure = co_await read;
    if (!first) first = failure;
  }
  co_return first;
}

}  // namespace

Holdings Holdings::All() {
  return {FindSystem<EconomyService>(), FindSystem<InventoryService>(), FindSystem<EnergyService>()};
}

Holdings Holdings::WalletAndInventory() {
  return {FindSystem<EconomyService>(), FindSystem<InventoryService>()};
}

Task<std::exception_ptr> ReadAgainAsync(Holdings holdings, FailedReads failures) {
  // All start at once; each is awaited in turn.
  std::vector<Task<std::exception_ptr>> reads;
  if (holdings.wallet) reads.push_back(Read(holdings.wallet, "refresh the wallet", failures));
  if (holdings.inventory) reads.push_back(Read(holdings.inventory, "refresh inventory", failures));
  if (holdings.lives) reads.push_back(Read(holdings.lives, "refresh energies", failures));
  // With no service set the list is empty and the result is null.
  return FirstFailure(std::move(reads));
}

}  // namespace Ostrel
