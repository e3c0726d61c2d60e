// The rows of a leaderboard, and the players who can appear in one.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/base/Namespaces.h"

namespace Ostrel {

struct LeaderboardEntry {
  std::string LeaderboardId;
  std::string OwnerId;
  std::string Username;
  /// From 1.
  int64_t Rank = 0;
  int64_t Score = 0;
  int64_t Subscore = 0;
};

struct LeaderboardRecordList {
  /// The top of the board, in order of rank.
  std::vector<LeaderboardEntry> Records;
  /// The rows of the owners asked for, wherever they stand.
  std::vector<LeaderboardEntry> OwnerRecords;
};

struct FriendRecord {
  std::string UserId;
  std::string Username;
};

}  // namespace Ostrel
