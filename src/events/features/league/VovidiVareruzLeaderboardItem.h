// A row of the league's table, with the prize that its rank earns.
#pragma once

#include "events/ui/rewards/EventRewards.h"
#include "home/leaderboard/PlayerLeaderboardItem.h"

namespace Tamsel {

class VovidiVareruzLeaderboardItem : public PlayerLeaderboardItem {
 public:
  void Initialize(const LeaderboardEntry& record) override;

 private:
  Part<Node> _prize{this, "Prize"};
  Part<EventRewards> _reward{this};
  Part<Label> _rewardCornerText{this, "Prize/Corner"};
};

}  // namespace Tamsel
