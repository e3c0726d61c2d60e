// Shows a provider's records in the recycling list on its node.
#pragma once

#include "home/leaderboard/LeaderboardProvider.h"
#include "ui/lists/RecyclableScrollView.h"

namespace Ostrel {

class LeaderboardScrollController : public Component {
 public:
  /// Loads afresh. A load that a later one has superseded shows nothing; one that fails keeps the old rows.
  Task<> ShowLeaderboardAsync(std::shared_ptr<LeaderboardProvider> provider);

 private:
  Part<RecyclableScrollView> _scrollRect{this};
  int _latestLoad = 0;
};

}  // namespace Ostrel
