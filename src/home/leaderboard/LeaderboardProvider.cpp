/*
 * Keeps one leaderboard's records in memory and answers a list's questions about them by index or
 * by owner. Initialize loads them and then, if the settings ask for it, checks whether the player
 * has a row to pin.
 */
#include "home/leaderboard/LeaderboardProvider.h"

#include <algorithm>

#include "home/leaderboard/LeaderboardItem.h"
#include "platform/backend/services/GameServerService.h"
#include "platform/backend/system/SystemsContainer.h"

namespace Ostrel {

Task<> LeaderboardProvider::Initialize() {
  // Keeps the provider alive across the wait, even if its last outside owner lets go.
  const auto keepAlive = shared_from_this();
  _records = co_await LoadRecords();
  if (_settings.PinPlayerCell) CachePinnedCellRecord(GetSystem<GameServerService>().UserId());
}

void LeaderboardProvider::CachePinnedCellRecord(const std::string& userId) {
  const bool isListed = std::ranges::find(_records, userId, &LeaderboardEntry::OwnerId) != _records.end();
  _pinnedRecordId = isListed ? userId : "";
  if (!isListed) {
    EngineLog().Warn("[LeaderboardProvider] player ID was not found in [{0}] leaderboard", LeaderboardId());
  }
}

int LeaderboardProvider::GetIndexOfItemWithId(const std::string& id) const {
  const auto record = std::ranges::find(_records, id, &LeaderboardEntry::OwnerId);
  if (record != _records.end()) return static_cast<int>(record - _records.begin());
  EngineLog().Error("Could not find item with ID {0} in current leaderboard records", id);
  return -1;
}

void LeaderboardProvider::InitializeCellWithRecordAtIndex(IScrollListCell& cell, int index) const {
  // The cast throws if the cell is not a LeaderboardItem, and at() throws for an index outside the
  // records.
  dynamic_cast<LeaderboardItem&>(cell).Initialize(_records.at(index));
}

}  // namespace Ostrel
