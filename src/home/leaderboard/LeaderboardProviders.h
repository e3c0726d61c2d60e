// The providers of the game server's leaderboards, and one of generated rows.
#pragma once

#include "home/leaderboard/LeaderboardProvider.h"

namespace Ostrel {

class GlobalServerLeaderboardProvider : public LeaderboardProvider {
 public:
  using LeaderboardProvider::LeaderboardProvider;

 private:
  Task<Records> LoadRecords() override;
};

/// The region is that of the device's language.
class RegionalServerLeaderboardProvider : public LeaderboardProvider {
 public:
  using LeaderboardProvider::LeaderboardProvider;

 private:
  Task<Records> LoadRecords() override;
};

class FriendsServerLeaderboardProvider : public LeaderboardProvider {
 public:
  using LeaderboardProvider::LeaderboardProvider;

 private:
  Task<Records> LoadRecords() override;
};

/// For trying a list out: it never calls the backend.
class LocalLeaderboardProvider : public LeaderboardProvider {
 public:
  LocalLeaderboardProvider(std::string leaderboardId, std::string rowTemplate, int length)
      : LeaderboardProvider({std::move(leaderboardId), std::move(rowTemplate)}), _leaderboardLength(length) {}

 private:
  Task<Records> LoadRecords() override;

  int _leaderboardLength;
};

}  // namespace Ostrel
