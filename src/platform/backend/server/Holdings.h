// What the caller owns, and the granting of rewards.
#pragma once

#include <vector>

#include "platform/backend/records/InventoryItemRecord.h"
#include "platform/backend/server/Call.h"

namespace Ostrel {

/// Draws the amounts of `reward` and adds them to the caller's wallet, inventory and energies.
GrantedReward GrantReward(Call& call, const RewardDefinition& reward);

IdMap<int64_t> WalletOf(const Call& call);

/// A negative amount debits. Refuses to go below zero.
void AddCurrency(const Call& call, const std::string& id, int64_t amount);

/// In the catalogue's order, without the timed items that have run out.
std::vector<InventoryItemRecord> InventoryOf(const Call& call);

/// A negative count takes away. Refuses to go below zero. A timed item runs from now or, when one of its
/// category is running, from the end of that.
void AddItems(const Call& call, const std::string& id, int64_t count);

/// The record of an item of which the player has none.
InventoryItemRecord CodexEntry(const std::string& id, const ItemDefinition& definition);

}  // namespace Ostrel
