// The game's leaderboard row: it marks the player's own, and gives the first three a medal.
#pragma once

#include "home/leaderboard/LeaderboardItem.h"
#include "platform/engine/widgets/Image.h"

namespace Tamsel {

class PlayerLeaderboardItem : public LeaderboardItem {
 public:
  void Initialize(const LeaderboardEntry& record) override;

 private:
  void ShowMedal(int64_t rank);
  void ShowSubScore(int64_t subScore);

  Part<Image> _bgImage{this};
  Part<Image> _ribbonImage{this, "Medal"};
  Part<Node> _subScoreHolder{this, "SubScore", Need::Optional};
  Part<Label> _subScoreText{this, "SubScore/Value", Need::Optional};
};

}  // namespace Tamsel
